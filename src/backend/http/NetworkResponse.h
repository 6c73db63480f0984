#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Tolva::Backend {

/// An exchange that failed, or a status that is no success.
class HttpRequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A failure of the transport itself. It counts when it is nested in another error.
class WebConnectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class NetworkResponseStatus {
    Success = 0,
    Cancelled = 1,
    RequestError = 2,
    ConnectionError = 3,
    ClientError = 4,
    ServerError = 5,
    GeneralError = 6
};

/// The result of a safe call, which never throws.
template <typename T>
class INetworkResponse {
public:
    virtual ~INetworkResponse() = default;

    /// The HTTP status when that is why the call failed, or when its reply could not be read; else 0.
    virtual int StatusCode() const = 0;
    virtual NetworkResponseStatus ResponseStatus() const = 0;
    virtual bool IsSuccessful() const = 0;
    virtual const std::optional<T>& Data() const = 0;
};

NetworkResponseStatus StatusOfFailure(int statusCode);
NetworkResponseStatus StatusOfFailure(const std::exception& error);

template <typename T>
class NetworkResponse final : public INetworkResponse<T> {
public:
    static NetworkResponse FromData(T data) {
        return {std::make_optional<T>(std::move(data)), NetworkResponseStatus::Success, 0};
    }
    static NetworkResponse FromStatusCode(int code) { return {std::nullopt, StatusOfFailure(code), code}; }
    static NetworkResponse FromError(const std::exception& error) { return FromStatus(StatusOfFailure(error)); }
    static NetworkResponse FromStatus(NetworkResponseStatus status) { return {std::nullopt, status, 0}; }

    int StatusCode() const override { return statusCode; }
    NetworkResponseStatus ResponseStatus() const override { return status; }
    bool IsSuccessful() const override { return data.has_value(); }
    const std::optional<T>& Data() const override { return data; }

private:
    NetworkResponse(std::optional<T> data, NetworkResponseStatus status, int statusCode)
        : data(std::move(data)), status(status), statusCode(statusCode) {}

    std::optional<T> data;
    NetworkResponseStatus status;
    int statusCode;
};

} // namespace Tolva::Backend
