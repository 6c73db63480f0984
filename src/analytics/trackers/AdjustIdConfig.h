#pragma once

#include "contracts/analytics/IAdjustIdConfig.h"

#include <string_view>

namespace Tolva::Engine {
class KeyValueStore;
}

namespace Tolva::Sdk {
class IAnalyticsSdk;
class IMediationSdk;
} // namespace Tolva::Sdk

namespace Tolva::Analytics {

/// The mediation SDK gets the id as soon as it is known; the analytics SDK, not before Initialize.
class AdjustIdConfig final : public IAdjustIdConfig {
public:
    static constexpr std::string_view CACHED_ADJUST_AD_ID_KEY = "com.tolva.cached.adid";

    AdjustIdConfig(Engine::KeyValueStore& store, Sdk::IAnalyticsSdk& analytics, Sdk::IMediationSdk& mediation);

    std::optional<std::string> CachedAdId() const override;
    void SetupAdId(const std::string& id) override;
    void Initialize() override;

private:
    void Apply();

    Engine::KeyValueStore& store;
    Sdk::IAnalyticsSdk& analytics;
    Sdk::IMediationSdk& mediation;
    bool isFirebaseReady = false;
};

} // namespace Tolva::Analytics
