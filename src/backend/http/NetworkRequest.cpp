/*
 * Collects the parameters of a call in two separate JSON objects, one for the URI and one for the
 * rest, both absent until something is added. The Add methods all funnel into Set, which creates
 * the object on first use and overwrites an existing name. They return the request itself, so
 * calls can be chained.
 */
#include "backend/http/NetworkRequest.h"

namespace Tolva::Backend {
namespace {

void Set(std::optional<ParameterMap>& map, const std::string& name, Engine::Json value) {
    if (!map) {
        map = ParameterMap::object();
    }
    (*map)[name] = std::move(value);
}

// An empty map leaves the target absent, just as an absent one does.
void SetAll(std::optional<ParameterMap>& map, const std::optional<ParameterMap>& entries) {
    if (entries) {
        for (const auto& [name, value] : entries->items()) {
            Set(map, name, value);
        }
    }
}

} // namespace

// The text 5 and the number 5 both give 5, without quotes, and null gives an empty text.
std::string Parameter::ValueText() const {
    if (value.is_null()) {
        return "";
    }
    return value.is_string() ? value.get<std::string>() : Engine::ToText(value);
}

NetworkRequest::NetworkRequest(std::optional<Engine::Uri> baseUri, std::string path, HttpMethod method,
                               std::shared_ptr<const ISerializer> serializer,
                               std::shared_ptr<const IDeserializer> deserializer)
    : baseUri(std::move(baseUri)), path(std::move(path)), method(method), serializer(std::move(serializer)),
      deserializer(std::move(deserializer)) {}

NetworkRequest& NetworkRequest::AddUriParameter(const std::string& name, Engine::Json value) {
    Set(uriParameters, name, std::move(value));
    return *this;
}

NetworkRequest& NetworkRequest::AddUriParameters(const std::optional<ParameterMap>& map) {
    SetAll(uriParameters, map);
    return *this;
}

NetworkRequest& NetworkRequest::AddParameter(const std::string& name, Engine::Json value) {
    Set(parameters, name, std::move(value));
    return *this;
}

NetworkRequest& NetworkRequest::AddParameters(const std::optional<ParameterMap>& map) {
    SetAll(parameters, map);
    return *this;
}

// Values go in one by one under the same name, so "a" with the values 1 and 2 ends up as 2 alone.
// A name without values adds nothing.
NetworkRequest& NetworkRequest::AddParameters(const NameValueCollection& collection) {
    for (const auto& [name, values] : collection) {
        for (const std::string& value : values) {
            AddParameter(name, value);
        }
    }
    return *this;
}

} // namespace Tolva::Backend
