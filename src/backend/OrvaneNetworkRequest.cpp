/*
 * Builds requests for the backend's endpoints and completes them just before they are sent. The
 * factory functions pick a method and a path and add the caller's parameters; the base URL and the
 * serializer come from the client. OrvaneNetworking later calls Prepare, which puts device facts
 * in the query of a request without a body. For one with a body, OrvaneNetworkSerializer adds the
 * ids instead.
 */
#include "backend/OrvaneNetworkRequest.h"

#include "backend/OrvaneNetworking.h"
#include "backend/http/NetworkRequestBuilder.h"

#include <utility>

namespace Tolva::Backend {
namespace {

using Pointer = OrvaneNetworkRequest::Pointer;

// Shared by the factories below. Paths have no leading slash, because the base URL from the
// settings already ends in one.
Pointer Make(const OrvaneNetworking& networking, HttpMethod method, std::string path,
             const OrvaneNetworkRequest::Map& parameters) {
    Pointer request = std::make_shared<OrvaneNetworkRequest>(networking, std::move(path), method);
    request->AddParameters(parameters);
    return request;
}

// An absent fact becomes a JSON null, so the parameter is still handed on under its name.
Engine::Json OrNull(const std::optional<std::string>& fact) {
    return fact ? Engine::Json(*fact) : Engine::Json();
}

} // namespace

// The server and base URL are read now, not when the request is sent. One serializer object does
// both the writing and the reading, so replies get the client's check for an "error" member.
OrvaneNetworkRequest::OrvaneNetworkRequest(const OrvaneNetworking& networking, std::string path, HttpMethod method)
    : OrvaneNetworkRequest(networking, OrvaneNetworkingServerExtensions::Uri(networking, networking.CurrentServer()),
                           std::move(path), method, networking.Serializer(), networking.Serializer()) {}

// Keeps a reference to the client, which must therefore outlive the request.
OrvaneNetworkRequest::OrvaneNetworkRequest(const OrvaneNetworking& networking, std::optional<Engine::Uri> baseUri,
                                           std::string path, HttpMethod method,
                                           std::shared_ptr<const ISerializer> serializer,
                                           std::shared_ptr<const IDeserializer> deserializer)
    : NetworkRequest(std::move(baseUri), std::move(path), method, std::move(serializer), std::move(deserializer)),
      networking(networking) {}

Pointer OrvaneNetworkRequest::StartSessionRequest(const OrvaneNetworking& networking, const Map& parameters) {
    return Make(networking, HttpMethod::Post, "quorvel/api/sessions", parameters);
}

Pointer OrvaneNetworkRequest::NewEventRequest(const OrvaneNetworking& networking, const Map& parameters) {
    return Make(networking, HttpMethod::Post, "quorvel/api/event/new", parameters);
}

// Another name for NewEventRequest, with the same method and path.
Pointer OrvaneNetworkRequest::SendEvent(const OrvaneNetworking& networking, const Map& parameters) {
    return NewEventRequest(networking, parameters);
}

Pointer OrvaneNetworkRequest::GetFeaturesRequest(const OrvaneNetworking& networking, const Map& parameters) {
    return Make(networking, HttpMethod::Get, "quorvel/api/user/feature/all", parameters);
}

Pointer OrvaneNetworkRequest::GetCampaignsRequest(const OrvaneNetworking& networking, const Map& parameters) {
    return Make(networking, HttpMethod::Post, "quorvel/api/campaign/get", parameters);
}

Pointer OrvaneNetworkRequest::UpdateConsentsRequest(const OrvaneNetworking& networking, const Map& parameters) {
    return Make(networking, HttpMethod::Post, "quorvel/api/user/private-data-consent", parameters);
}

Pointer OrvaneNetworkRequest::DeviceToken(const OrvaneNetworking& networking, const std::string& token,
                                          const Map& parameters) {
    // Starts without parameters, so the token is added first and the caller's map after it.
    Pointer request = Make(networking, HttpMethod::Post, "app/sdk/device-tokens", std::nullopt);
    request->AddParameter("fcm_token", token).AddParameters(parameters);
    return request;
}

// Needs a snapshot, or RequireDeviceInfo throws std::logic_error. The client calls this after
// waiting for the first one, so the facts are those current at sending and not at construction.
void OrvaneNetworkRequest::Prepare() {
    if (NetworkRequestBuilder::HasBody(*this)) {
        return;
    }
    const IDeviceInfo& device = networking.RequireDeviceInfo();
    // Region, time zone and Android id go out only on this path; the serializer does not put them
    // in a body.
    AddUriParameter("idfv", OrNull(device.Idfv()));
    AddUriParameter("idfa", OrNull(device.Idfa()));
    AddUriParameter("device_region", OrNull(device.Region()));
    AddUriParameter("device_timezone", OrNull(device.TimeZone()));
    AddUriParameter("android_id", OrNull(device.AndroidId()));
}

} // namespace Tolva::Backend
