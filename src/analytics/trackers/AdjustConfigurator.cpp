/*
 * Starts the attribution SDK and passes its device id to adjustIdConfig by way of the dispatcher.
 * The id is looked up at either SDK callback, once right after the start, and once more after
 * RETRY_SECONDS if it was still empty.
 */
#include "analytics/trackers/AdjustConfigurator.h"

#include "contracts/analytics/IAdjustIdConfig.h"
#include "engine/runtime/MainThreadDispatcher.h"
#include "engine/runtime/Waits.h"
#include "sdk/attribution/IAttributionSdk.h"

#include <utility>

namespace Tolva::Analytics {
namespace {

constexpr double RETRY_SECONDS = 10.0;

} // namespace

AdjustConfigurator::AdjustConfigurator(Sdk::IAttributionSdk& sdk, std::string appToken, IAdjustIdConfig& adjustIdConfig,
                                       const Engine::MainThreadDispatcher& dispatcher) {
    // updateAdId captures this guarded call and a copy of the dispatcher instead of the
    // configurator itself. The sdk is captured by reference, so it has to outlive those calls.
    const auto setupAdId = lifetime.Guard([&adjustIdConfig](const std::string& id) { adjustIdConfig.SetupAdId(id); });
    // The SDK calls this on its own threads, possibly after the configurator has gone.
    const auto updateAdId = [&sdk, dispatcher, setupAdId] {
        if (const std::string id = sdk.Adid(); !id.empty()) {
            dispatcher.Post([setupAdId, id] { setupAdId(id); });
        }
    };
    sdk.Start({
        .appToken = std::move(appToken),
        .environment = Sdk::AttributionEnvironment::Production,
        .sessionSucceeded = updateAdId,
        .attributionChanged = updateAdId,
    });
    updateAdId();
    if (sdk.Adid().empty()) {
        tasks.Start(Engine::After(RETRY_SECONDS, updateAdId));
    }
}

} // namespace Tolva::Analytics
