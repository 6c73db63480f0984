/*
 * Declares the banner format of the local service. It holds what the game asked for and the unit
 * that was created, and the two are matched in one private step.
 */
#pragma once

#include "engine/runtime/Task.h"
#include "sdk/mediation/IMediationSdk.h"
#include "sdk/mediation/LocalAdUnits.h"

#include <optional>
#include <string>

namespace Tolva::Sdk {

class DemoAdStage;

/// The local service's one banner. It never refreshes while it is up, so a game at rest stays at rest.
class LocalBannerAds final : public IBannerAds {
public:
    LocalBannerAds(LocalAdNetwork& network, DemoAdStage& stage);

    const AdEvents& Events() const override { return units.Events(); }
    void SetLocalExtraParameter(std::string_view adUnitId, std::string_view key, std::string value) override;
    void Create(std::string_view adUnitId) override;
    // Read only when the banner goes up, so a colour set while it is on screen waits for the next
    // show. The placement behaves the same way.
    void SetBackgroundColor(std::string_view, Engine::Color color) override { background = color; }
    void SetPlacement(std::string_view, std::string_view value) override { placement = value; }
    void Show(std::string_view) override;
    void Hide(std::string_view) override;

    const LocalAdUnits& Units() const { return units; }

private:
    void Refresh();

    DemoAdStage& stage;
    LocalAdUnits units;
    // The first `Create` fixes this; later calls are ignored, whatever id they name.
    std::optional<std::string> createdUnitId;
    std::optional<std::string> placement;
    Engine::Color background{0, 0, 0, 1};
    bool isWanted = false;
    Engine::Subscriptions subscriptions;
    Engine::TaskScope tasks;
};

} // namespace Tolva::Sdk
