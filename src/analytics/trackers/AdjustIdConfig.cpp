/*
 * Stores the attribution id and hands it to the mediation and analytics SDKs through Apply.
 * SetupAdId and Initialize may come in either order: the later one finds both the stored id and
 * the ready flag, and so reaches both SDKs.
 */
#include "analytics/trackers/AdjustIdConfig.h"

#include "core/logging/DevLog.h"
#include "engine/storage/KeyValueStore.h"
#include "sdk/analytics/IAnalyticsSdk.h"
#include "sdk/mediation/IMediationSdk.h"

namespace Tolva::Analytics {

AdjustIdConfig::AdjustIdConfig(Engine::KeyValueStore& store, Sdk::IAnalyticsSdk& analytics,
                               Sdk::IMediationSdk& mediation)
    : store(store), analytics(analytics), mediation(mediation) {}

std::optional<std::string> AdjustIdConfig::CachedAdId() const {
    if (!store.HasKey(CACHED_ADJUST_AD_ID_KEY)) {
        return std::nullopt;
    }
    return store.GetString(CACHED_ADJUST_AD_ID_KEY);
}

void AdjustIdConfig::SetupAdId(const std::string& id) {
    // A repeated id is neither written nor applied again. One stored by an earlier run therefore
    // reaches the SDKs through Initialize, not from here.
    if (id.empty() || id == CachedAdId()) {
        return;
    }
    store.SetString(CACHED_ADJUST_AD_ID_KEY, id);
    store.Flush();
    Apply();
}

void AdjustIdConfig::Initialize() {
    isFirebaseReady = true;
    Apply();
}

void AdjustIdConfig::Apply() {
    const std::string id = CachedAdId().value_or("");
    if (id.empty()) {
        return;
    }
    if (isFirebaseReady) {
        Core::DevLog::Info("[ADID] " + id);
        analytics.SetUserProperty("adjust_id", id);
    }
    mediation.SetUserId(id);
}

} // namespace Tolva::Analytics
