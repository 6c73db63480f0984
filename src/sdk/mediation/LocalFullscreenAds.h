/*
 * Declares the fullscreen formats of the local service, one object for each kind. Loading goes
 * straight to the shared unit code, while showing runs as a task on the stage.
 */
#pragma once

#include "engine/runtime/Task.h"
#include "sdk/mediation/IMediationSdk.h"
#include "sdk/mediation/LocalAdUnits.h"

#include <string>

namespace Tolva::Sdk {

class DemoAdStage;

/// The local service's interstitials, or its rewarded ads. A show fails while any other fullscreen ad is up.
class LocalFullscreenAds final : public IFullscreenAds {
public:
    enum class Kind { Interstitial, Rewarded };

    LocalFullscreenAds(Kind kind, LocalAdNetwork& network, DemoAdStage& stage);

    const AdEvents& Events() const override { return units.Events(); }
    void SetLocalExtraParameter(std::string_view adUnitId, std::string_view key, std::string value) override;
    void Load(std::string_view adUnitId) override { units.Load(adUnitId); }
    bool IsReady(std::string_view adUnitId) const override;
    void Show(std::string_view adUnitId, std::string_view placement) override;

    const LocalAdUnits& Units() const { return units; }

private:
    Engine::Task<> Present(std::string adUnitId, AdInfo ad);
    Engine::Task<> FailToPresent(std::string adUnitId, AdInfo ad, AdError error);

    // Chooses the format name in the journal and which of the stage's two ads is shown; the rest
    // is common to both kinds.
    Kind kind;
    LocalAdNetwork& network;
    // Also asked whether a fullscreen ad is up, so objects given the same stage keep out of each
    // other's way.
    DemoAdStage& stage;
    LocalAdUnits units;
    Engine::TaskScope tasks;
};

} // namespace Tolva::Sdk
