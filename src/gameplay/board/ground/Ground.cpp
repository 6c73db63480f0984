/*
 * Places the ground's content for the board's dimensions type and swaps its background when the
 * selected skin changes. Both the subscription and the load on enabling end in `UpdateBackground`.
 * The scenery room and the caption's state are kept here, so that they outlive any one background.
 */
#include "gameplay/board/ground/Ground.h"

#include "contracts/gameplay/IGameplaySettingsProvider.h"
#include "core/effects/VfxPlayer.h"
#include "gameplay/board/ground/BackgroundView.h"

#include <algorithm>

namespace Tolva::Gameplay {

void Ground::PlayEffect() {
    // The effect's object is built inactive, so it is switched on before it plays.
    parts.levelEffect.Object().SetActive(true);
    parts.levelEffect.PlayEffect();
}

void Ground::SetSceneryRoom(const SceneryRoom& room) {
    sceneryRoom = room;
    if (currentBackground) {
        currentBackground->Get<BackgroundView>().SetRoom(room);
    }
}

void Ground::SetCaptionShown(bool isShown) {
    isCaptionShown = isShown;
    if (currentBackground) {
        currentBackground->Get<BackgroundView>().SetCaptionShown(isShown);
    }
}

void Ground::Awake() {
    const DimensionsType type = services->gameplaySettingsProvider.Settings().dimensionsType;
    // The first entry for the type counts; without one the content keeps its transform.
    const auto placement = std::ranges::find(contentSettings, type, &ContentViewSettings::dimensionsType);
    if (placement != contentSettings.end()) {
        Engine::Transform& content = parts.content.GetTransform();
        content.SetPosition(placement->position);
        content.SetRotation(Engine::FromEuler(placement->rotation));
        content.SetLocalScale(placement->scale);
    }
}

void Ground::OnEnable() {
    skinChanged =
        services->skinProvider.SkinChanged().Subscribe([this](const auto& settings) { UpdateBackground(settings); });
    // Not only the first time: the selection may have changed while the ground was switched off.
    Tasks().Start(ShowSelectedBackground());
}

Engine::Task<> Ground::ShowSelectedBackground() {
    auto loading = services->skinProvider.GetSettingsAsync();
    const auto settings = co_await loading;
    UpdateBackground(settings);
}

void Ground::UpdateBackground(const std::shared_ptr<const BackgroundSkinSettings>& settings) {
    // Compares pointers, so a selection that arrives twice doesn't rebuild the background.
    if (settings == currentBackgroundSettings) {
        return;
    }
    if (currentBackground) {
        currentBackground->Destroy();
    }
    currentBackgroundSettings = settings;
    if (settings->background) {
        currentBackground = CreateBackground(parts.content, settings->background, services->performanceService);
        // A new view starts with a default room and a shown caption, so it is given the kept
        // values.
        SetSceneryRoom(sceneryRoom);
        SetCaptionShown(isCaptionShown);
    }
}

} // namespace Tolva::Gameplay
