/*
 * Turns a request into a configured libcurl handle and gathers what comes back. The constructor
 * sets the options; while the handle is driven, libcurl calls the static functions, which find
 * their Transfer through the user pointer and add to its text and byte count. TakeReply comes
 * last: it maps libcurl's result to an outcome and moves the text out.
 */
#include "engine/net/Transfer.h"

#include "engine/net/HttpClient.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Tolva::Engine {
namespace {

constexpr long MAX_REDIRECTS = 8;

HttpOutcome OutcomeOf(CURLcode result) {
    switch (result) {
    case CURLE_OK:
        return HttpOutcome::Replied;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_TOO_MANY_REDIRECTS:
    // What libcurl reports when BeforeEachRequest refuses a hop.
    case CURLE_ABORTED_BY_CALLBACK:
        return HttpOutcome::ProtocolError;
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2_STREAM:
    // What libcurl reports when OnHeader or OnBody finds the reply too large.
    case CURLE_WRITE_ERROR:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_OUT_OF_MEMORY:
        return HttpOutcome::Unprocessable;
    default:
        return HttpOutcome::ConnectionFailed;
    }
}

} // namespace

Transfer::Transfer(HttpRequest wanted, std::string trustedCertificates) : request(std::move(wanted)) {
    CURL* const curl = handle.get();
    if (curl == nullptr) {
        throw std::runtime_error("cannot start an HTTP transfer");
    }
    const Uri& target = request.Target();
    curl_easy_setopt(curl, CURLOPT_URL, target.ToString().c_str());
    // The list binds redirects too, so an exchange that began with https cannot drop to http.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, target.Scheme() == "https" ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L); // An abort does not wait for a name lookup.
    if (target.IsLoopback()) {
        curl_easy_setopt(curl, CURLOPT_PROXY, ""); // A proxy would carry plain text off the machine.
    }
    if (!trustedCertificates.empty()) {
        curl_blob certificates{trustedCertificates.data(), trustedCertificates.size(), CURL_BLOB_COPY};
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &certificates);
        // Without this, a default certificate directory would still be trusted beside the given
        // ones.
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }

    if (request.IsPost()) {
        const std::optional<std::string>& body = request.Body();
        // libcurl does not copy the body but reads it from the request member during the transfer.
        // The explicit size lets it hold NUL bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body ? body->size() : 0));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body ? body->data() : "");
    }
    for (const auto& [name, value] : request.Headers()) {
        // libcurl sends an empty header only when it is written "Name;", as "Name:" removes the
        // header instead.
        AddHeaderLine(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
    }
    // Removes the header, so that a larger body is not held back for a "100 Continue".
    AddHeaderLine("Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerLines.get());

    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, BeforeEachRequest);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
}

HttpReply Transfer::TakeReply(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpReply reply{.outcome = OutcomeOf(result), .statusCode = static_cast<int>(status)};
    if (reply.outcome == HttpOutcome::Replied && request.KeepsReply()) {
        reply.text = std::move(text);
    }
    return reply;
}

void Transfer::AddHeaderLine(const std::string& line) {
    // Appending returns the head of the list, which is new for the first line, so ownership is
    // given up and taken back.
    headerLines.reset(curl_slist_append(headerLines.release(), line.c_str()));
}

std::size_t Transfer::OnHeader(char*, std::size_t size, std::size_t count, void* self) noexcept {
    std::size_t& received = static_cast<Transfer*>(self)->receivedBytes;
    // The count is never reset, so the headers of each redirect add to it. A total of exactly
    // 4194304 bytes passes, and one more ends the transfer.
    received += size * count;
    return received <= HttpClient::MAX_REPLY_BYTES ? size * count : CURL_WRITEFUNC_ERROR;
}

std::size_t Transfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) noexcept {
    static_cast<Transfer*>(self)->text.append(data, size * count);
    return OnHeader(data, size, count, self);
}

// Keeps a redirect from taking a plain exchange off this machine.
int Transfer::BeforeEachRequest(void* self, char*, char*, int, int) noexcept {
    const char* url = "";
    curl_easy_getinfo(static_cast<Transfer*>(self)->Handle(), CURLINFO_EFFECTIVE_URL, &url);
    try {
        // Uri throws for text it cannot parse, and no exception may pass through libcurl's C code,
        // so that also refuses the hop.
        return Uri(url).IsSecureHttp() ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    } catch (const std::invalid_argument&) {
        return CURL_PREREQFUNC_ABORT;
    }
}

} // namespace Tolva::Engine
