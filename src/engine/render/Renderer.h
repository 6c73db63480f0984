#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

namespace Tolva::Engine {

class World;

/// Draws a world's cameras and screen overlays with OpenGL ES 3. It is the only holder of GL objects, and needs its
/// context to be current from its construction to its destruction. The window needs no depth buffer.
///
/// The picture is kept between frames at the screen's drawing resolution, and only what has changed is drawn again.
/// Multisampling follows the screen too; without it, the outlines of meshes are smoothed by cheaper means.
class Renderer {
public:
    enum class Redraw {
        WhatChanged,
        /// For screenshots and measurements. It also waits for art that would otherwise be ready a few frames later.
        Everything,
    };

    Renderer();
    ~Renderer();

    /// Brings the picture up to date. False if it is as it was, so that `Present` and the swap can be skipped.
    /// Throws `std::runtime_error` if the driver refuses a shader or a target.
    bool Draw(World& world, Redraw redraw = Redraw::WhatChanged);
    /// Copies the picture to the window's back buffer, scaled to fill `windowPixels`.
    void Present(glm::ivec2 windowPixels);
    /// The picture of the last `Draw`.
    Bitmap ReadPixels();
    /// Compiles one more of the shaders that scenes will want, which takes a software driver up to a tenth of a second
    /// the first time ever. Call it in frames that can spare that; once all are done it does nothing.
    void WarmUp();
    /// Returns once everything asked for has been drawn.
    void Finish();

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation;
};

} // namespace Tolva::Engine
