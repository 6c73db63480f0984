/*
 * Writes request bodies with the device's ids added, and turns a reply that carries an error into
 * an exception. Writing needs a device snapshot, or RequireDeviceInfo throws.
 */
#include "backend/OrvaneNetworkSerializer.h"

#include "backend/OrvaneNetworking.h"

namespace Tolva::Backend {
namespace {

void AddId(ParameterMap& body, const std::string& name, const std::optional<std::string>& id) {
    // A clash counts only when the device has that id: a caller's "idfa" passes if Idfa is absent.
    if (id && !body.emplace(name, *id).second) {
        throw std::invalid_argument("duplicate key " + name);
    }
}

} // namespace

std::optional<std::string> OrvaneNetworkSerializer::Serialize(const std::optional<ParameterMap>& parameters) const {
    const IDeviceInfo& device = networking.RequireDeviceInfo();
    // No parameters still give an object, so the ids have a place to go.
    ParameterMap body = parameters.value_or(ParameterMap::object());
    AddId(body, "vendor_id", device.Idfv());
    AddId(body, "idfv", device.Idfv());
    AddId(body, "open_id", device.Idfa());
    AddId(body, "idfa", device.Idfa());
    return Engine::ToText(body);
}

Engine::Json OrvaneNetworkSerializer::Read(std::string_view text) const {
    Engine::Json reply = DefaultJsonSerializer::Read(text);
    // The member's presence decides, even if it is null. A text such as "busy" becomes the
    // message; other types get the default one.
    if (const auto error = reply.find("error"); error != reply.end()) {
        if (error->is_string()) {
            throw OrvaneNetworkException(error->get<std::string>());
        }
        throw OrvaneNetworkException();
    }
    return reply;
}

} // namespace Tolva::Backend
