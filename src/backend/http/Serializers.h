#pragma once

#include "engine/runtime/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Backend {

/// Names and values in the order added, as a JSON object. A null value counts as absent.
using ParameterMap = Engine::Json;

class ISerializer {
public:
    virtual ~ISerializer() = default;

    /// The body of a request; absent for none.
    virtual std::optional<std::string> Serialize(const std::optional<ParameterMap>& parameters) const = 0;
};

/// Reads a reply. It is called on a worker thread.
class IDeserializer {
public:
    virtual ~IDeserializer() = default;

    template <typename T>
    T Deserialize(std::string_view text) const {
        return Read(text).get<T>();
    }

protected:
    virtual Engine::Json Read(std::string_view text) const = 0;
};

class DefaultJsonSerializer : public ISerializer, public IDeserializer {
public:
    /// One compact object; an absent map is the null literal.
    std::optional<std::string> Serialize(const std::optional<ParameterMap>& parameters) const override {
        return Engine::ToText(parameters.value_or(nullptr));
    }

protected:
    Engine::Json Read(std::string_view text) const override { return Engine::ParseJson(text); }
};

/// The engine has one JSON utility, and the default serializer already stands on it.
using EngineJsonSerializer = DefaultJsonSerializer;

} // namespace Tolva::Backend
