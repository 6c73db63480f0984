/*
 * Answers each bid request with a made-up result after a set latency. LoadBid notes the request,
 * picks the one handler to call and binds its argument, then leaves it to a timer that passes it
 * to a worker. Initialize has to come first, or the bid fails.
 */
#include "sdk/bidding/LocalHeaderBiddingSdk.h"

#include "engine/platform/SettingsSection.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Waits.h"
#include "engine/runtime/WorkerPool.h"

#include <utility>

namespace Tolva::Sdk {

void LocalHeaderBiddingSettings::Read(Engine::SettingsSection& section) {
    section.ReadSeconds("latency", latency);
    section.Read("no_bid", noBid);
}

LocalHeaderBiddingSdk::LocalHeaderBiddingSdk(Engine::WorkerPool& workers, const std::filesystem::path& dataDirectory,
                                             LocalHeaderBiddingSettings settings)
    : workers(workers), settings(settings), journal(dataDirectory / "bidding.jsonl", workers) {}

// Waits for handlers that a worker already has, while the members are still alive.
LocalHeaderBiddingSdk::~LocalHeaderBiddingSdk() {
    workers.WaitUntilIdle();
}

void LocalHeaderBiddingSdk::Initialize(std::string_view appId) {
    isStarted = true;
    journal.Append({{"event", "start"}, {"app", appId}});
}

void LocalHeaderBiddingSdk::SetAdNetworkInfo(std::string_view network) {
    journal.Append({{"event", "network"}, {"value", network}});
}

void LocalHeaderBiddingSdk::LoadBid(const BidRequest& request, std::function<void(const BidResponse&)> onSuccess,
                                    std::function<void(const BidError&)> onFailure) {
    journal.Append({{"event", "bid"},
                    {"kind", request.kind == BidRequest::Kind::Video ? "video" : "banner"},
                    {"slot", request.slotId},
                    {"width", request.width},
                    {"height", request.height}});
    // The outcome is settled now and not when the latency has passed, so an Initialize during the
    // wait does not rescue this bid. A slot "top" gets the payload "bid:top".
    std::function<void()> answer;
    if (!isStarted) {
        answer = std::bind_front(std::move(onFailure), BidError{"The service has not started.", "not_started"});
    } else if (settings.noBid) {
        answer = std::bind_front(std::move(onFailure), BidError{"Nobody bid for the slot.", "no_bid"});
    } else {
        answer = std::bind_front(std::move(onSuccess), BidResponse{"bid:" + request.slotId});
    }
    // Failures take this path too, so the caller never hears back from inside LoadBid.
    tasks.Start(Engine::After(
        settings.latency, [this, answer] { workers.Run(answer); }, Engine::TimeKind::Real));
}

} // namespace Tolva::Sdk
