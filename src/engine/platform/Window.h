#pragma once

#include "engine/platform/DeviceFacts.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace Tolva::Engine {

class Bitmap;

/// The game's window, with an OpenGL ES 3 context that is current for as long as it lives.
/// The constructors throw std::runtime_error, with a line fit for the player, when there is no display or no GL.
class Window {
public:
    struct Offscreen {
        glm::ivec2 size{16, 16};
    };

    /// Without a size, it is as tall a portrait window as the display has room for.
    Window(const std::string& title, const std::string& identifier, std::optional<glm::ivec2> size);
    /// A context alone, which needs no display.
    explicit Window(Offscreen offscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    glm::ivec2 SizeInPixels() const;
    /// A point of the window's events, in its units from the top left, as a screen point.
    glm::vec2 ToScreenPoint(glm::vec2 windowPoint) const;
    int RefreshRate() const;
    void DescribeGpu(HardwareFacts& facts) const;

    void SetIcon(const Bitmap& icon);
    void SetVSyncCount(int count);
    void Swap();
    /// Brings it out of the background.
    void Raise();

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Create(const std::string& title, glm::ivec2 size, unsigned flags);

    std::optional<Video> video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, nullptr};
    int vSyncCount = -1;
};

} // namespace Tolva::Engine
