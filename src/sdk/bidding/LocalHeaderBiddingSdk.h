#pragma once

#include "engine/runtime/Task.h"
#include "sdk/JsonLinesFile.h"
#include "sdk/bidding/IHeaderBiddingSdk.h"

#include <filesystem>

namespace Tolva::Engine {
class SettingsSection;
}

namespace Tolva::Sdk {

/// The settings' "header_bidding" section.
struct LocalHeaderBiddingSettings {
    double latency = 0.05; ///< Seconds for each bid.
    bool noBid = false;

    void Read(Engine::SettingsSection& section);
};

/// Bids on every slot, and notes each request in bidding.jsonl. No handler runs once it has been destroyed.
class LocalHeaderBiddingSdk final : public IHeaderBiddingSdk {
public:
    LocalHeaderBiddingSdk(Engine::WorkerPool& workers, const std::filesystem::path& dataDirectory,
                          LocalHeaderBiddingSettings settings);
    ~LocalHeaderBiddingSdk() override;

    void Initialize(std::string_view appId) override;
    void SetAdNetworkInfo(std::string_view network) override;
    void LoadBid(const BidRequest& request, std::function<void(const BidResponse&)> onSuccess,
                 std::function<void(const BidError&)> onFailure) override;

private:
    Engine::WorkerPool& workers;
    LocalHeaderBiddingSettings settings;
    JsonLinesFile journal;
    bool isStarted = false;
    Engine::TaskScope tasks;
};

} // namespace Tolva::Sdk
