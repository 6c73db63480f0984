#pragma once

#include "backend/http/Serializers.h"
#include "engine/net/Uri.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tolva::Backend {

enum class HttpMethod { Get = 0, Post = 1, Put = 2, Delete = 3 };

/// Names in the order added, each with its values.
using NameValueCollection = std::vector<std::pair<std::string, std::vector<std::string>>>;

struct Parameter {
    std::string name;
    Engine::Json value;

    /// A text is itself; any other value is its JSON.
    std::string ValueText() const;
    /// "name=value", with nothing encoded.
    std::string ToString() const { return name + "=" + ValueText(); }
};

/// Describes one call to a server.
class INetworkRequest {
public:
    virtual ~INetworkRequest() = default;

    virtual const std::optional<Engine::Uri>& BaseUri() const = 0;
    /// Relative to BaseUri.
    virtual const std::string& Path() const = 0;
    virtual HttpMethod Method() const = 0;
    /// Always sent in the query.
    virtual const std::optional<ParameterMap>& UriParameters() const = 0;
    /// The body of a Post or Put, the query of a Get or Delete.
    virtual const std::optional<ParameterMap>& Parameters() const = 0;
    /// Either may be null, for the default.
    virtual std::shared_ptr<const ISerializer> Serializer() const = 0;
    virtual std::shared_ptr<const IDeserializer> Deserializer() const = 0;
    /// Called by the backend client just before it sends the request.
    virtual void Prepare() = 0;
};

/// A later value under the same name replaces the earlier one; an absent map adds nothing.
class NetworkRequest : public INetworkRequest {
public:
    NetworkRequest() = default;
    NetworkRequest(std::optional<Engine::Uri> baseUri, std::string path, HttpMethod method,
                   std::shared_ptr<const ISerializer> serializer = nullptr,
                   std::shared_ptr<const IDeserializer> deserializer = nullptr);

    NetworkRequest& AddUriParameter(const std::string& name, Engine::Json value);
    NetworkRequest& AddUriParameters(const std::optional<ParameterMap>& map);
    NetworkRequest& AddParameter(const std::string& name, Engine::Json value);
    NetworkRequest& AddParameter(const Parameter& parameter) { return AddParameter(parameter.name, parameter.value); }
    NetworkRequest& AddParameters(const std::optional<ParameterMap>& map);
    NetworkRequest& AddParameters(const NameValueCollection& collection);

    const std::optional<Engine::Uri>& BaseUri() const override { return baseUri; }
    const std::string& Path() const override { return path; }
    HttpMethod Method() const override { return method; }
    const std::optional<ParameterMap>& UriParameters() const override { return uriParameters; }
    const std::optional<ParameterMap>& Parameters() const override { return parameters; }
    std::shared_ptr<const ISerializer> Serializer() const override { return serializer; }
    std::shared_ptr<const IDeserializer> Deserializer() const override { return deserializer; }
    void Prepare() override {}

private:
    std::optional<Engine::Uri> baseUri;
    std::string path;
    HttpMethod method = HttpMethod::Get;
    std::shared_ptr<const ISerializer> serializer;
    std::shared_ptr<const IDeserializer> deserializer;
    std::optional<ParameterMap> parameters;
    std::optional<ParameterMap> uriParameters;
};

} // namespace Tolva::Backend
