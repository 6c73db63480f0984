/*
 * Sorts failures into response statuses, from either an HTTP status code or a caught exception.
 */
#include "backend/http/NetworkResponse.h"

#include "engine/runtime/Cancellation.h"

namespace Tolva::Backend {
namespace {

bool WrapsConnectionError(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return dynamic_cast<const WebConnectionError*>(&inner) != nullptr;
    }
    return false;
}

} // namespace

NetworkResponseStatus StatusOfFailure(int statusCode) {
    // Integer division keeps the first digit of a three-digit code: 404 gives 4 and 503 gives 5.
    // The default also takes a 200 whose reply could not be parsed.
    switch (statusCode / 100) {
    case 4:
        return NetworkResponseStatus::ClientError;
    case 5:
        return NetworkResponseStatus::ServerError;
    default:
        return NetworkResponseStatus::GeneralError;
    }
}

NetworkResponseStatus StatusOfFailure(const std::exception& error) {
    // Tested first, because an HttpRequestError that wraps a connection error must count as
    // ConnectionError, not RequestError.
    if (WrapsConnectionError(error)) {
        return NetworkResponseStatus::ConnectionError;
    }
    if (dynamic_cast<const HttpRequestError*>(&error) != nullptr) {
        return NetworkResponseStatus::RequestError;
    }
    if (dynamic_cast<const Engine::OperationCanceled*>(&error) != nullptr) {
        return NetworkResponseStatus::Cancelled;
    }
    return NetworkResponseStatus::GeneralError;
}

} // namespace Tolva::Backend
