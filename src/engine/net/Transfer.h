/*
 * Keeps a libcurl handle together with the memory that it points into: the request's body, the
 * header lines and the object itself. Construct it, run the handle to its end, then take the reply
 * once.
 */
#pragma once

#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <string>

namespace Tolva::Engine {

/// One request as a libcurl handle, and the reply that it gathers. Only HttpClient uses it.
class Transfer {
public:
    Transfer(HttpRequest request, std::string trustedCertificates);
    // The handle holds this object's address for its callbacks, so it can be neither copied nor
    // moved.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return handle.get(); }
    HttpReply TakeReply(CURLcode result);

private:
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) noexcept;
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) noexcept;
    static int BeforeEachRequest(void* self, char*, char*, int, int) noexcept;

    void AddHeaderLine(const std::string& line);

    HttpRequest request;
    std::string text;
    std::size_t receivedBytes = 0;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, curl_slist_free_all};
    // Declared last and so destroyed first, while the header lines and the body still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
};

} // namespace Tolva::Engine
