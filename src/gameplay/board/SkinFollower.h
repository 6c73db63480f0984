#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "gameplay/board/skins/ISkinProvider.h"

#include <memory>
#include <stdexcept>

namespace Tolva::Gameplay {

/// Holds the board's current skin of one category: the provider's when it wakes, and each new one while enabled.
template <typename Settings>
class SkinFollower : public Engine::Component {
public:
    explicit SkinFollower(ISkinProvider<Settings>& provider) : skinProvider(provider) {}

    /// False only while the first skin is still loading; SettingsChanged follows.
    bool HasSettings() const { return skinSettings != nullptr; }
    const Engine::Event<>& SettingsChanged() const { return settingsChanged; }

    void SetSettings(std::shared_ptr<const Settings> settings) {
        skinSettings = std::move(settings);
        settingsChanged.Raise();
    }

protected:
    /// Throws std::logic_error unless HasSettings.
    const Settings& Skin() const {
        if (!HasSettings()) {
            throw std::logic_error("The skin has not been loaded yet");
        }
        return *skinSettings;
    }

private:
    void Awake() override { Tasks().Start(TakeFirstSkin()); }
    void OnEnable() override {
        skinChanged = skinProvider.SkinChanged().Subscribe([this](const auto& settings) { SetSettings(settings); });
    }
    void OnDisable() override { skinChanged.Disconnect(); }

    Engine::Task<> TakeFirstSkin() {
        auto loading = skinProvider.GetSettingsAsync();
        auto settings = co_await loading;
        SetSettings(std::move(settings));
    }

    ISkinProvider<Settings>& skinProvider;
    std::shared_ptr<const Settings> skinSettings;
    Engine::Event<> settingsChanged;
    Engine::Subscription skinChanged;
};

} // namespace Tolva::Gameplay
