#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/runtime/Task.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Tolva::Engine {

class Runtime;

/// Exchanges HTTP requests on a thread of its own, which starts with the first one. Neither a frame nor the client's
/// end waits for the network. Certificates are verified, and gzip replies decoded. Redirects are followed, but an
/// Authorization header stays with the host that it was meant for.
///
/// Under a lockstep runtime Send gives the server a moment of real time to answer, which a virtual clock would not.
class HttpClient {
public:
    /// Headers and decoded text together.
    static constexpr std::size_t MAX_REPLY_BYTES = std::size_t{4} << 20;

    /// Certificates in PEM form, if given, are trusted in place of the system's.
    explicit HttpClient(Runtime& runtime, std::string trustedCertificates = {});
    ~HttpClient();

    /// Finishes at the start of a later frame, however the exchange ended. There is no time limit; dropping the task
    /// aborts the exchange. Throws std::invalid_argument unless the target IsSecureHttp.
    Task<HttpReply> Send(HttpRequest request);

private:
    class Network;

    Runtime& runtime;
    std::string trustedCertificates;
    std::unique_ptr<Network> network;
};

} // namespace Tolva::Engine
