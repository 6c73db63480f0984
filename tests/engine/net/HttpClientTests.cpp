/*
 * Runs the HTTP client against servers on the loopback address and checks both how an exchange
 * ends and what reached the server. The fixture holds a plain server and a client on the host's
 * runtime. A test scripts the server with Answer, sends a request through Get or Send, and either
 * awaits the reply or holds the unfinished task while frames run. One test needs a name lookup
 * that hangs, so getaddrinfo is replaced here for the whole program and passes the other names on.
 */
#include "engine/net/HttpClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <dlfcn.h>
#include <netdb.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <string_view>

namespace {

constexpr std::string_view STALLING_HOST = "stalling.invalid";
// Raised by the lookup once it hangs and lowered by the test to let it go. It is atomic because
// the two may be on different threads.
std::atomic<bool> isLookupStalled = false;

} // namespace

/// Takes the C library's place in this program, so that the lookup of one name hangs until the test ends it.
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** results) {
    // A null name is legal here and has to be ruled out first, because the comparison would read
    // through it.
    if (name != nullptr && name == STALLING_HOST) {
        isLookupStalled = true;
        // Blocks for as long as the flag is true, so the flag has to be raised first. A waiter
        // that is woken compares the value again and goes on only if it has changed.
        isLookupStalled.wait(true);
        return EAI_AGAIN;
    }
    // RTLD_NEXT finds the definition that comes after this one in the search order. A plain call
    // by name would end up here again without end.
    return reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"))(name, service, hints, results);
}

namespace Tolva::Tests {
namespace {

using Engine::HttpOutcome;
using Engine::HttpRequest;
using Engine::Uri;
using Delivery = LoopbackServer::Delivery;

class Http : public EngineTest {
protected:
    Engine::Task<Engine::HttpReply> Get(const std::string& url) { return client->Send(HttpRequest::Get(Uri(url))); }

    LoopbackServer server;
    // Optional, so that a test can put another client in its place or destroy it in the middle of
    // an exchange. Declared after the server, it is destroyed before it.
    std::optional<Engine::HttpClient> client{host->runtime};
};

TEST_F(Http, TellsItsOutcomesApart) {
    const std::map<std::string, std::string> gzip = {{"Content-Encoding", "gzip"}};
    // One byte more than a reply may have. Packed, these spaces shrink far below the limit, so the
    // gzip row can fail only by its decoded size.
    const std::string tooLarge(Engine::HttpClient::MAX_REPLY_BYTES + 1, ' ');
    const struct {
        const char* what;
        LoopbackServer::Reply reply;
        HttpOutcome outcome;
        // Rows that leave this out expect a reply without any text, not one with an empty text.
        std::optional<std::string> text;
    } cases[] = {
        {"an error status", {503, "busy"}, HttpOutcome::Replied, "busy"},
        {"gzip", {200, LoopbackServer::Gzip("packed"), gzip}, HttpOutcome::Replied, "packed"},
        {"false gzip", {200, "not packed at all", gzip}, HttpOutcome::Unprocessable},
        {"cut", {200, "0123456789", {}, Delivery::Cut}, HttpOutcome::Unprocessable},
        {"too large", {200, tooLarge}, HttpOutcome::Unprocessable},
        {"too large once decoded", {200, LoopbackServer::Gzip(tooLarge), gzip}, HttpOutcome::Unprocessable},
        {"endless redirects", {302, "", {{"Location", "/"}}}, HttpOutcome::ProtocolError},
        {"a redirect to a file", {302, "", {{"Location", "file:///etc/passwd"}}}, HttpOutcome::ProtocolError},
    };
    for (const auto& c : cases) {
        server.Answer(c.reply);
        const Engine::HttpReply reply = Await(Get(server.Url()));
        EXPECT_EQ(reply.outcome, c.outcome) << c.what;
        EXPECT_EQ(reply.text, c.text) << c.what;
    }
    EXPECT_EQ(Await(Get(LoopbackServer::RefusingUrl())).outcome, HttpOutcome::ConnectionFailed);
}

TEST_F(Http, SendsNothingWhereOthersCouldReadIt) {
    // The client was not given this certificate, so the connection has to fail before any request
    // is sent.
    const LoopbackServer impostor(LoopbackServer::Transport::SelfSignedTls);
    EXPECT_EQ(Await(Get(impostor.Url())).outcome, HttpOutcome::ConnectionFailed);
    EXPECT_TRUE(impostor.Requests().empty());

    // Plain HTTP to another host is refused with an exception, not with an outcome.
    EXPECT_THROW(Await(Get("http://a.example/")), std::invalid_argument);

    // This address reaches the test's own server, but does not count as loopback.
    const LoopbackServer elsewhere;
    // Keeps the colon, so that the port can be put straight behind another host name.
    const std::string port = elsewhere.Url().substr(elsewhere.Url().rfind(':'));
    server.Answer({302, "", {{"Location", "http://0.0.0.0" + port}}});
    EXPECT_NE(Await(Get(server.Url())).outcome, HttpOutcome::Replied);
    EXPECT_TRUE(elsewhere.Requests().empty());
}

TEST_F(Http, TalksToATrustedServerUnderItsOwnNameAndNeverStepsDown) {
    LoopbackServer secure(LoopbackServer::Transport::SelfSignedTls);
    // Replaces the fixture's client by one that accepts this server's certificate. Get uses the
    // new one from here on.
    client.emplace(host->runtime, secure.Certificate());
    secure.Answer({200, "answer"});
    EXPECT_EQ(Await(client->Send(HttpRequest::Post(Uri(secure.Url()), "question"))).text, "answer");
    EXPECT_EQ(secure.Requests().at(0).body, "question");

    const std::string port = secure.Url().substr(secure.Url().rfind(':'));
    // Same server, port and certificate, but a different name in the address. The count below
    // stays at one because the request is never sent.
    EXPECT_EQ(Await(Get("https://localhost" + port)).outcome, HttpOutcome::ConnectionFailed);
    EXPECT_EQ(secure.Requests().size(), 1U);

    // The target is plain HTTP on loopback, which the client accepts as a first address. It is
    // refused here because the exchange began with TLS.
    secure.Answer({302, "", {{"Location", server.Url()}}});
    EXPECT_EQ(Await(Get(secure.Url())).outcome, HttpOutcome::ProtocolError);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Http, KeepsTheAuthorizationFromAnotherHost) {
    const LoopbackServer other;
    // A 307 has the client repeat the POST with its body, so the second server shows that the body
    // travelled on while the header stayed behind.
    server.Answer({307, "", {{"Location", other.Url()}}});
    HttpRequest request = HttpRequest::Post(Uri(server.Url()), "body");
    request.SetHeader("Authorization", "Bearer secret");
    EXPECT_EQ(Await(client->Send(request)).statusCode, 200);

    EXPECT_EQ(server.Requests().at(0).headers.at("Authorization"), "Bearer secret");
    EXPECT_EQ(other.Requests().at(0).body, "body");
    EXPECT_FALSE(other.Requests().at(0).headers.contains("Authorization"));
}

TEST_F(Http, RefusesALineBreakInAHeaderWithoutQuotingIt) {
    HttpRequest request = HttpRequest::Get(Uri(server.Url()));
    // Let through, the line break would begin a second header, X-Other, in the middle of the
    // value.
    EXPECT_THAT([&] { request.SetHeader("Authorization", "secret\r\nX-Other: 1"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(Http, AbortsAnExchangeWhoseTaskIsDropped) {
    server.Answer({.delivery = Delivery::Endless});
    {
        const auto exchange = Get(server.Url());
        // The request has to arrive before the task is dropped at the end of the block, or there
        // would be no exchange to abort. The check for zero then ties the later hang-up to the
        // drop.
        RunUntil([&] { return !server.Requests().empty(); });
        EXPECT_EQ(server.HangUps(), 0);
    }
    RunUntil([&] { return server.HangUps() == 1; });
}

TEST_F(Http, IsNotHeldUpByAReplyThatNeverComes) {
    server.Answer({.delivery = Delivery::Never});
    const auto stuck = Get(server.Url());
    RunUntil([&] { return !server.Requests().empty(); });

    // Sets the answer for the next request, while the first one stays open without a reply.
    server.Answer({200, "second"});
    EXPECT_EQ(Await(Get(server.Url())).text, "second");
    // The pending task outlives its client. The frames that follow must neither finish it nor trip
    // over the client that is gone.
    client.reset();
    RunFrames();
    EXPECT_FALSE(stuck.IsFinished());
}

TEST_F(Http, EndsWithoutWaitingForANameLookup) {
    setenv("no_proxy", "*", 1); // A proxy would look the name up in the client's place.
    // It has to be https, since plain HTTP to a foreign name is refused before any lookup.
    const auto stuck = Get("https://" + std::string(STALLING_HOST));
    RunUntil([] { return isLookupStalled.load(); });

    // Destroys the client on another thread, so that a destructor that waits for the lookup shows
    // as a timeout instead of hanging the test.
    const std::future<void> ended = std::async(std::launch::async, [&] { client.reset(); });
    EXPECT_EQ(ended.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    // The lookup is released only after the check, but before the future goes out of scope, since
    // a future from std::async waits for its task in its destructor.
    isLookupStalled = false;
    isLookupStalled.notify_all();
}

} // namespace
} // namespace Tolva::Tests
