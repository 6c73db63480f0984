/*
 * Converts between name and value collections and URL query text.
 */
#pragma once

#include "backend/http/NetworkRequest.h"
#include "engine/net/Uri.h"

#include <map>
#include <string>

namespace Tolva::Backend::UriQueryExtensions {

/// A name with several values gives several items.
inline std::string ToQueryString(const NameValueCollection& collection) {
    std::string query;
    for (const auto& [name, values] : collection) {
        for (const std::string& value : values) {
            // Every item contains "=", so the query is empty only before the first one, which gets
            // no separator. A name without values leaves no trace.
            query += (query.empty() ? "" : "&") + Engine::UrlEncode(name) + "=" + Engine::UrlEncode(value);
        }
    }
    return query;
}

// The map holds one value per name, so repeated names do not survive a round trip.
inline std::map<std::string, std::string> ParseQueryString(const Engine::Uri& uri) {
    return Engine::ParseQuery(uri.Query());
}

} // namespace Tolva::Backend::UriQueryExtensions
