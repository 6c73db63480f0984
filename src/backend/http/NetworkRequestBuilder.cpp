/*
 * Translates a request description into a URI, an optional body and a method, then assembles the
 * HTTP request from these three. HasBody decides where the ordinary parameters go, body or query,
 * so they are never sent in both. URI parameters join the query in either case. The builder keeps
 * what was set, and the final Build only reads it.
 */
#include "backend/http/NetworkRequestBuilder.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>
#include <utility>

namespace Tolva::Backend {
namespace {

const DefaultJsonSerializer defaultSerializer;

std::string QueryItem(const Parameter& parameter) {
    return Engine::UrlEncode(parameter.name) + "=" + Engine::UrlEncode(parameter.ValueText());
}

} // namespace

Engine::HttpRequest NetworkRequestBuilder::Build(const INetworkRequest& request) {
    // BuildUri also validates the parameters, so this step must stay ahead of BuildBody: a null
    // value is then rejected before it is serialized.
    SetUri(BuildUri(request));
    SetBody(BuildBody(request));
    SetMethod(request.Method());
    return Build();
}

Engine::HttpRequest NetworkRequestBuilder::Build() const {
    if (!uri) {
        throw std::logic_error("the request has no URI");
    }
    if (method == HttpMethod::Get) {
        return Engine::HttpRequest::Get(*uri);
    }
    if (method == HttpMethod::Post) {
        Engine::HttpRequest post = Engine::HttpRequest::Post(*uri, body);
        // Set whichever serializer wrote the body, so a custom one is announced as JSON as well.
        post.SetHeader("Content-Type", "application/json");
        return post;
    }
    throw std::logic_error("not implemented");
}

NetworkRequestBuilder& NetworkRequestBuilder::SetUri(Engine::Uri value) {
    uri = std::move(value);
    return *this;
}

NetworkRequestBuilder& NetworkRequestBuilder::SetMethod(HttpMethod value) {
    method = value;
    return *this;
}

NetworkRequestBuilder& NetworkRequestBuilder::SetBody(std::optional<std::string> value) {
    body = std::move(value);
    return *this;
}

bool NetworkRequestBuilder::HasBody(const INetworkRequest& request) {
    return request.Method() == HttpMethod::Post || request.Method() == HttpMethod::Put;
}

// Only body parameters are checked. In a query, a null value is simply left out by
// BuildParameters.
void NetworkRequestBuilder::ValidateRequest(const INetworkRequest& request) {
    const std::optional<ParameterMap>& parameters = request.Parameters();
    if (!HasBody(request) || !parameters) {
        return;
    }
    for (const auto& [name, value] : parameters->items()) {
        if (value.is_null()) {
            throw std::invalid_argument("Parameter " + name + " value is null");
        }
    }
}

Engine::Uri NetworkRequestBuilder::BuildUri(const INetworkRequest& request) {
    ValidateRequest(request);
    const std::optional<Engine::Uri>& baseUri = request.BaseUri();
    if (!baseUri) {
        throw std::invalid_argument("baseUri");
    }
    return baseUri->Resolve(request.Path()).WithQueryItems(BuildQuery(request));
}

std::string NetworkRequestBuilder::BuildQuery(const INetworkRequest& request) {
    std::vector<std::string> items;
    if (!HasBody(request)) {
        items = BuildParameters(request.Parameters());
    }
    const std::vector<std::string> uriItems = BuildParameters(request.UriParameters());
    // Repeated items are dropped only when both sources contribute. A Get with a=1 in Parameters
    // and a=1, b=2 in UriParameters gives a=1&b=2, while a list holding the same value twice, sent
    // alone, keeps both. Whole items are compared, so a=1 and a=2 both stay.
    const bool isUnion = !items.empty() && !uriItems.empty();
    items.insert(items.end(), uriItems.begin(), uriItems.end());

    std::set<std::string> seen;
    std::string query;
    for (const std::string& item : items) {
        if (seen.insert(item).second || !isUnion) {
            query += query.empty() ? item : "&" + item;
        }
    }
    return query;
}

std::vector<std::string> NetworkRequestBuilder::BuildParameters(const std::optional<ParameterMap>& map) {
    std::vector<std::string> items;
    if (!map) {
        return items;
    }
    for (const auto& [name, value] : map->items()) {
        // An array becomes one item per element: ids with [1, 2] gives ids[]=1 and ids[]=2, with
        // names and values URL-encoded. An empty array gives no item, but a null element still
        // gives one with an empty value.
        if (value.is_array()) {
            for (const Engine::Json& element : value) {
                items.push_back(QueryItem({name + "[]", element}));
            }
        } else if (!value.is_null()) {
            items.push_back(QueryItem({name, value}));
        }
    }
    return items;
}

std::optional<std::string> NetworkRequestBuilder::BuildBody(const INetworkRequest& request) {
    if (!HasBody(request)) {
        return std::nullopt;
    }
    // Holds the request's serializer alive while the reference below is in use. With the default
    // one, a Post without parameters has the text null as its body, not an empty body.
    const std::shared_ptr<const ISerializer> own = request.Serializer();
    const ISerializer& serializer = own ? *own : defaultSerializer;
    return serializer.Serialize(request.Parameters());
}

} // namespace Tolva::Backend
