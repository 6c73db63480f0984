#pragma once

#include "engine/runtime/Math.h"

#include <filesystem>
#include <functional>
#include <memory>

struct ImGuiContext;

namespace Tolva::Engine {
class DrawList;
class Input;
class Texture;
} // namespace Tolva::Engine

namespace Tolva::Sdk {

/// A Dear ImGui context that reads our input and draws into our draw lists. It keeps no file.
class ImGuiSurface {
public:
    ImGuiSurface(glm::ivec2 size, const std::filesystem::path& font, float fontPixels);

    glm::ivec2 Size() const { return size; }

    /// Calls `build` for at least one ImGui frame, and for one more for each press, release and key: ImGui sees only
    /// the state at the start of its frame, so a quick tap would be lost. `build` must not throw.
    void Run(const Engine::Input& input, float seconds, const std::function<void()>& build);
    bool WantsTyping() const;
    /// Adds the last frame's triangles.
    void Fill(Engine::DrawList& list) const;

private:
    glm::ivec2 size;
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context;
    std::shared_ptr<const Engine::Texture> atlas;
};

} // namespace Tolva::Sdk
