#pragma once

#include <compare>
#include <map>
#include <string>
#include <string_view>

namespace Tolva::Engine {

/// An absolute URI of the form scheme://host/path?query, of any scheme.
class Uri {
public:
    /// Throws std::invalid_argument for anything else. The error never quotes the text, which may hold a secret.
    explicit Uri(std::string_view text);

    const std::string& ToString() const { return text; }
    /// The scheme and the host are in lower case. The path and the query are still escaped.
    const std::string& Scheme() const { return scheme; }
    const std::string& Host() const { return host; }
    const std::string& Path() const { return path; }
    /// Without its "?"; empty when there is none.
    const std::string& Query() const { return query; }

    bool IsLoopback() const;
    /// True for https, and for http that stays on this machine: all that HttpClient will talk to.
    bool IsSecureHttp() const;

    /// The target of a relative reference, as a browser would follow it from here.
    Uri Resolve(std::string_view reference) const;
    /// A copy with escaped items after those that it has.
    Uri WithQueryItems(std::string_view items) const;

    auto operator<=>(const Uri&) const = default;

private:
    std::string text;
    std::string scheme;
    std::string host;
    std::string path;
    std::string query;
};

/// As a form does it: letters, digits and -_.!*() stay, a space becomes "+", and any other byte %XX.
std::string UrlEncode(std::string_view text);
/// The reverse. A broken escape stays as it is.
std::string UrlDecode(std::string_view text);
/// Undoes the escapes of a path, where "+" is itself.
std::string Unescape(std::string_view text);

/// The items of a query, with or without its "?". Names are trimmed, values decoded and trimmed, and the last of a
/// name holds. An item that does not split at "=" into exactly two non-empty pieces has an empty value.
std::map<std::string, std::string> ParseQuery(std::string_view query);

} // namespace Tolva::Engine
