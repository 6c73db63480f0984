#pragma once

#include "backend/http/NetworkRequest.h"

#include <memory>
#include <optional>
#include <string>

namespace Tolva::Backend {

class OrvaneNetworking;

/// A request to the backend, and the backend's endpoints.
class OrvaneNetworkRequest : public NetworkRequest {
public:
    using Pointer = std::shared_ptr<OrvaneNetworkRequest>;
    using Map = std::optional<ParameterMap>;

    /// To the client's current server, in the backend's own format.
    OrvaneNetworkRequest(const OrvaneNetworking& networking, std::string path, HttpMethod method);
    OrvaneNetworkRequest(const OrvaneNetworking& networking, std::optional<Engine::Uri> baseUri, std::string path,
                         HttpMethod method, std::shared_ptr<const ISerializer> serializer,
                         std::shared_ptr<const IDeserializer> deserializer);

    static Pointer StartSessionRequest(const OrvaneNetworking& networking, const Map& parameters = std::nullopt);
    static Pointer NewEventRequest(const OrvaneNetworking& networking, const Map& parameters = std::nullopt);
    static Pointer SendEvent(const OrvaneNetworking& networking, const Map& parameters = std::nullopt);
    static Pointer GetFeaturesRequest(const OrvaneNetworking& networking, const Map& parameters = std::nullopt);
    static Pointer GetCampaignsRequest(const OrvaneNetworking& networking, const Map& parameters = std::nullopt);
    static Pointer UpdateConsentsRequest(const OrvaneNetworking& networking, const Map& parameters = std::nullopt);
    static Pointer DeviceToken(const OrvaneNetworking& networking, const std::string& token,
                               const Map& parameters = std::nullopt);

    /// A request without a body gets the device's facts in its query.
    void Prepare() override;

private:
    const OrvaneNetworking& networking;
};

} // namespace Tolva::Backend
