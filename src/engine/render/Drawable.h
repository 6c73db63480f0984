#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Tolva::Engine {

class Camera;
class Mesh;

/// What one camera sees in one frame. Whatever is added is held by reference until the frame has been drawn.
class DrawQueue {
public:
    struct MeshEntry {
        const std::shared_ptr<const Mesh>* mesh;
        const Material* material;
        glm::mat4 toWorld;
        /// Above 0 for a material that is drawn over an earlier one on the same mesh.
        int coat = 0;
    };

    struct ListEntry {
        const DrawList* list;
        glm::mat4 toWorld{1};
        /// Lists are drawn after the meshes: lower orders first, equal ones in the order in which they came.
        /// Negative orders are drawn before the meshes instead, behind everything.
        int sortingOrder = 0;
        /// Whether opaque meshes that are nearer hide it.
        bool isDepthTested = true;
        /// Whether `toWorld` leads to the camera's pixels, as for a backdrop, and not to the world.
        bool isInPixels = false;
    };

    void Add(const MeshEntry& entry) { meshes.push_back(entry); }
    void Add(const ListEntry& entry) { lists.push_back(entry); }
    void Clear();

    /// True for a frame that must be complete, such as a screenshot: nothing may be left to a worker for later.
    bool MayStall() const { return mayStall; }
    void SetMayStall(bool value) { mayStall = value; }

    const std::vector<MeshEntry>& Meshes() const { return meshes; }
    const std::vector<ListEntry>& Lists() const { return lists; }

private:
    std::vector<MeshEntry> meshes;
    std::vector<ListEntry> lists;
    bool mayStall = false;
};

/// A component that cameras see while it is enabled and its object's layer is in their mask.
class Drawable : public Component {
public:
    /// Called once for each camera in each frame that is drawn, and never in a run without a renderer.
    virtual void Submit(DrawQueue& queue, const Camera& camera) = 0;

protected:
    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;
};

/// A component that draws on the screen, over every camera's picture, while it is enabled.
class ScreenOverlay : public Component {
public:
    /// Lower orders are drawn first.
    virtual int SortingOrder() const = 0;
    /// Adds its triangles in screen pixels, starting from a plain state. Never called in a run without a renderer.
    virtual void Fill(DrawList& list) = 0;

protected:
    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tolva::Engine
