#pragma once

#include "engine/scene/Handle.h"
#include "sdk/options/IOptionsPanel.h"

#include <filesystem>
#include <vector>

namespace Tolva::Engine {
class SceneObject;
class World;
} // namespace Tolva::Engine

namespace Tolva::Sdk {

/// The options panel: a handle in the bottom left corner opens a full-screen OptionsPage.
/// It makes nothing until it is initialised.
class LocalOptionsPanel final : public IOptionsPanel {
public:
    LocalOptionsPanel(Engine::World& world, std::filesystem::path font) : world(world), font(std::move(font)) {}

    void Initialize() override;
    void SetAvailable(bool available) override;
    const Engine::Event<bool>& VisibilityChanged() const override { return visibilityChanged; }
    Engine::Subscription AddOption(Option option) override;
    Engine::Subscription AddSystemInfo(std::string heading, std::string label,
                                       std::function<std::string()> value) override;

    bool IsOpen() const { return static_cast<bool>(page); }
    /// Every row that is still subscribed, in the order shown. The system information is a category by its heading.
    std::vector<Option> Options();

private:
    void Open();
    void Close();

    Engine::World& world;
    std::filesystem::path font;
    bool isAvailable = true;
    Engine::Event<std::vector<Option>&> collecting;
    Engine::Event<bool> visibilityChanged;
    Engine::Handle<Engine::SceneObject> handle;
    Engine::Handle<Engine::SceneObject> page;
    Engine::Subscription handleClicks;
    Engine::Subscription closeClicks;
};

} // namespace Tolva::Sdk
