#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tolva::Sdk {

struct BidRequest {
    enum class Kind { Banner, Video };

    Kind kind = Kind::Banner;
    std::string slotId;
    int width = 0;
    int height = 0;

    bool operator==(const BidRequest&) const = default;
};

struct BidResponse {
    std::string payload; ///< Opaque; for the mediation service's adapter.
};

struct BidError {
    std::string message;
    std::string nativeError; ///< Opaque; for the mediation service's adapter.
};

/// The header-bidding service, which bids for an ad slot before the mediation waterfall runs.
class IHeaderBiddingSdk {
public:
    virtual ~IHeaderBiddingSdk() = default;

    virtual void Initialize(std::string_view appId) = 0;
    /// Names the mediation service that will be handed the bids.
    virtual void SetAdNetworkInfo(std::string_view network) = 0;
    /// Calls exactly one of the handlers, later and on another thread.
    virtual void LoadBid(const BidRequest& request, std::function<void(const BidResponse&)> onSuccess,
                         std::function<void(const BidError&)> onFailure) = 0;
};

} // namespace Tolva::Sdk
