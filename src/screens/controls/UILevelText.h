#pragma once

#include "contracts/gameplay/GameType.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace Tolva::Engine {
class Localization;
class Text;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {
class IGameTypeController;
}

namespace Tolva::Screens {

/// The level's caption, worded for the progression that is being played.
class UILevelText final : public Engine::Component {
public:
    struct Settings {
        Gameplay::GameType gameType;
        std::string localizationKey;
    };

    UILevelText(Engine::Text& levelText, std::vector<Settings> settings)
        : levelText(levelText), settings(std::move(settings)) {}
    void Construct(const Gameplay::IGameTypeController& gameTypes, const Engine::Localization& strings);

    /// Throws std::out_of_range when no settings are meant for the current game type.
    void SetLevelId(int levelId);
    /// Raised with true as the caption shows and with false as it hides.
    const Engine::Event<bool>& ShownChanged() const { return shownChanged; }

private:
    void OnEnable() override { shownChanged.Raise(true); }
    void OnDisable() override { shownChanged.Raise(false); }

    Engine::Text& levelText;
    std::vector<Settings> settings;
    const Gameplay::IGameTypeController* gameTypeController = nullptr;
    const Engine::Localization* localization = nullptr;
    Engine::Event<bool> shownChanged;
};

} // namespace Tolva::Screens
