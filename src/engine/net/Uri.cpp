/*
 * Parses, resolves and extends URIs, and escapes or unescapes their parts. libcurl's URL parser
 * does the splitting, and a Uri keeps the results as strings beside the original text. Operations
 * that change a URI build new text and parse it again, so the parts always match it. The query
 * functions work on plain text and need no Uri.
 */
#include "engine/net/Uri.h"

#include "engine/text/Ascii.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Tolva::Engine {
namespace {

class ParsedUrl {
public:
    explicit ParsedUrl(std::string_view text) { Follow(text); }

    // With a URL already in the handle, libcurl resolves a relative reference against it; the
    // first call has none and needs an absolute URI.
    void Follow(std::string_view reference) {
        CURLUcode result = CURLUE_MALFORMED_INPUT;
        // c_str() would silently cut the text at a NUL, so such input is refused first.
        if (reference.find('\0') == reference.npos) {
            result =
                curl_url_set(handle.get(), CURLUPART_URL, std::string(reference).c_str(), CURLU_NON_SUPPORT_SCHEME);
        }
        if (result != CURLUE_OK) {
            throw std::invalid_argument(fmt::format("invalid URI: {}", curl_url_strerror(result)));
        }
    }

    std::string Get(CURLUPart part) const {
        char* text = nullptr;
        // A part that is absent leaves the pointer null, which becomes an empty string.
        curl_url_get(handle.get(), part, &text, 0);
        const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
        return text != nullptr ? text : "";
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle{curl_url(), curl_url_cleanup};
};

// The pieces are views into the text and must not outlive it. "a&&b" gives "a" and "b".
std::vector<std::string_view> NonEmptyPieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

} // namespace

Uri::Uri(std::string_view text) : text(text) {
    const ParsedUrl url(text);
    scheme = Ascii::LowerCase(url.Get(CURLUPART_SCHEME));
    host = Ascii::LowerCase(url.Get(CURLUPART_HOST));
    path = url.Get(CURLUPART_PATH);
    query = url.Get(CURLUPART_QUERY);
}

bool Uri::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    // libcurl keeps the brackets around an IPv6 host.
    return host == "localhost" || host == "[::1]";
}

bool Uri::IsSecureHttp() const {
    return scheme == "https" || (scheme == "http" && IsLoopback());
}

Uri Uri::Resolve(std::string_view reference) const {
    if (reference.empty()) {
        return *this;
    }
    ParsedUrl url(text);
    url.Follow(reference);
    return Uri(url.Get(CURLUPART_URL));
}

Uri Uri::WithQueryItems(std::string_view items) const {
    if (items.empty()) {
        return *this;
    }
    // Joined by hand: libcurl's own setter would put the escapes in lower case.
    const std::string_view whole = text;
    const std::string_view beforeQuery = whole.substr(0, whole.find_first_of("?#"));
    const std::string_view fragment = whole.substr(std::min(whole.find('#'), whole.size()));
    return Uri(fmt::format("{}?{}{}{}{}", beforeQuery, query, query.empty() ? "" : "&", items, fragment));
}

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view KEPT = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!*()";
    std::string encoded;
    for (const char c : text) {
        if (KEPT.find(c) != KEPT.npos) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            // Without the cast, a byte above 0x7F could be a negative char and print a minus sign.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string spaced(text);
    // Must come before unescaping, or a "+" written as %2B would turn into a space: "a+b%2Bc"
    // gives "a b+c".
    std::ranges::replace(spaced, '+', ' ');
    return Unescape(spaced);
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const std::string_view digits = text.substr(i + 1, 2);
        // Both digits must be there and be consumed, so "%4" and "%4G" are copied unchanged, while
        // "%41" gives "A" and skips three characters.
        if (text[i] == '%' && digits.size() == 2 &&
            std::from_chars(digits.begin(), digits.end(), byte, 16).ptr == digits.end()) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::map<std::string, std::string> ParseQuery(std::string_view query) {
    query.remove_prefix(std::min(query.find_first_not_of('?'), query.size()));
    std::map<std::string, std::string> items;
    for (const std::string_view item : NonEmptyPieces(query, '&')) {
        const std::vector<std::string_view> pieces = NonEmptyPieces(item, '=');
        // An item of nothing but "=" has no pieces and is skipped.
        if (!pieces.empty()) {
            // "a=b" has two pieces and keeps its value, while "a=b=c" has three and gets an empty
            // one.
            const std::string value = pieces.size() == 2 ? UrlDecode(pieces[1]) : "";
            items[std::string(Ascii::Trimmed(pieces[0]))] = Ascii::Trimmed(value);
        }
    }
    return items;
}

} // namespace Tolva::Engine
