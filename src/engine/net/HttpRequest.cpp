/*
 * Describes one GET or POST before anything is sent. The factories fix the method and the body,
 * and SetHeader then keeps a list with one entry for a name, in the order of first setting.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Tolva::Engine {

HttpRequest::HttpRequest(Uri uri, bool isPost, std::optional<std::string> body)
    : uri(std::move(uri)), isPost(isPost), body(std::move(body)) {}

HttpRequest HttpRequest::Get(Uri uri) {
    return {std::move(uri), false, std::nullopt};
}

HttpRequest HttpRequest::Post(Uri uri, std::optional<std::string> body) {
    return {std::move(uri), true, std::move(body)};
}

void HttpRequest::SetHeader(std::string name, std::string value) {
    // The length of 3 keeps the NUL in the set, where a plain literal would end.
    constexpr std::string_view LINE_ENDS("\r\n\0", 3);
    if (name.find_first_of(LINE_ENDS) != name.npos || value.find_first_of(LINE_ENDS) != value.npos) {
        throw std::invalid_argument("the header " + name + " holds a line break");
    }
    const auto existing = std::ranges::find(headers, name, &Header::first);
    if (existing != headers.end()) {
        existing->second = std::move(value);
    } else {
        headers.emplace_back(std::move(name), std::move(value));
    }
}

} // namespace Tolva::Engine
