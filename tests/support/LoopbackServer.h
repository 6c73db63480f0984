#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Tests {

/// A real HTTP server on a free port of this machine. It notes every request, and answers all alike.
class LoopbackServer {
public:
    enum class Transport { Plain, SelfSignedTls };

    enum class Delivery {
        Whole,
        Cut,     ///< Hangs up half way through the body.
        Endless, ///< Trickles until the client hangs up.
        Never
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        Delivery delivery = Delivery::Whole;
    };

    struct Request {
        std::string method;
        std::string target; ///< The path and the query, as they were on the wire.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    explicit LoopbackServer(Transport transport = Transport::Plain);
    ~LoopbackServer();

    /// Ends in "/".
    const std::string& Url() const;
    /// In PEM form; empty without TLS.
    const std::string& Certificate() const;
    /// A URL at which nobody listens.
    static std::string RefusingUrl() { return "http://127.0.0.1:1/"; }
    static std::string Gzip(std::string_view text);

    void Answer(Reply reply);
    std::vector<Request> Requests() const;
    /// How many endless replies the client has hung up on.
    int HangUps() const;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation;
};

} // namespace Tolva::Tests
