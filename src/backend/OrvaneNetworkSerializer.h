#pragma once

#include "backend/http/Serializers.h"

#include <stdexcept>

namespace Tolva::Backend {

class OrvaneNetworking;

/// The backend's refusal of a request. `std::throw_with_nested` gives it an inner error.
class OrvaneNetworkException : public std::runtime_error {
public:
    OrvaneNetworkException() : std::runtime_error("The backend refused the request.") {}
    using std::runtime_error::runtime_error;
};

/// Adds the device's ids to every body, and takes a reply with an "error" member for a refusal.
class OrvaneNetworkSerializer final : public DefaultJsonSerializer {
public:
    explicit OrvaneNetworkSerializer(const OrvaneNetworking& networking) : networking(networking) {}

    /// Throws std::invalid_argument for a parameter that has the name of one of those ids.
    std::optional<std::string> Serialize(const std::optional<ParameterMap>& parameters) const override;

private:
    Engine::Json Read(std::string_view text) const override;

    const OrvaneNetworking& networking;
};

} // namespace Tolva::Backend
