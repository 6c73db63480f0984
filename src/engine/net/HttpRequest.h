#pragma once

#include "engine/net/Uri.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tolva::Engine {

class HttpRequest {
public:
    using Header = std::pair<std::string, std::string>;

    static HttpRequest Get(Uri uri);
    /// Without a body it keeps no reply text either.
    static HttpRequest Post(Uri uri, std::optional<std::string> body);

    /// Replaces a header of that name. Throws std::invalid_argument, without quoting the value, for a line break.
    void SetHeader(std::string name, std::string value);

    const Uri& Target() const { return uri; }
    bool IsPost() const { return isPost; }
    const std::vector<Header>& Headers() const { return headers; }
    const std::optional<std::string>& Body() const { return body; }
    bool KeepsReply() const { return !isPost || body.has_value(); }

private:
    HttpRequest(Uri uri, bool isPost, std::optional<std::string> body);

    Uri uri;
    bool isPost;
    std::optional<std::string> body;
    std::vector<Header> headers;
};

enum class HttpOutcome {
    InProgress,
    Replied,          ///< With any status.
    ConnectionFailed, ///< None could be made, it broke, or the server's certificate is not trusted.
    ProtocolError,    ///< The reply is not HTTP, or redirects endlessly or somewhere unsafe.
    Unprocessable     ///< The reply was cut short, is too large, or cannot be decoded.
};

struct HttpReply {
    HttpOutcome outcome = HttpOutcome::InProgress;
    int statusCode = 0;
    std::optional<std::string> text; ///< Decoded. Absent unless a reply arrived and the request keeps it.
};

} // namespace Tolva::Engine
