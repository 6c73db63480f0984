/*
 * Checks how a NetworkRequest becomes an HTTP request and how the reply, or its absence, gets back
 * to the caller. The builder tests need no connection: they pass a request to
 * NetworkClient::CreateRequest and inspect its target and body. The RequestLayer tests send
 * requests through a NetworkSession to a loopback server. There the same reply is typically read
 * through Request, which throws on failure, and through SafeRequest, which puts the outcome in a
 * response status.
 */
#include "backend/http/NetworkRequestBuilder.h"
#include "backend/http/NetworkSession.h"
#include "backend/http/UriQueryExtensions.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Tolva::Tests {
namespace {

using namespace Backend;
using Engine::Json;
using testing::ThrowsMessage;
using Status = NetworkResponseStatus;

// The base ends in a slash, so "p" resolves to /api/p, whereas a path with a leading slash, such
// as "/root", replaces /api/ altogether.
NetworkRequest MakeRequest(HttpMethod method, std::string path = "p") {
    return {Engine::Uri("https://a.example/api/"), std::move(path), method};
}

TEST(RequestBuilder, PutsAGetsParametersInItsQuery) {
    // Nulls are left out, an empty string stays as "a=", and an array repeats its name with an
    // escaped "[]". When both sets contribute, equal pairs are merged: a=1 from each and c of
    // [2,2] give a=1 and a single c[]=2. With the URI set empty once its null is gone, both c[]=2
    // remain. A query already in the path is kept and extended.
    const struct {
        const char* path;
        const char* parameters;
        const char* uriParameters;
        const char* expected;
    } cases[] = {
        {"p", "{}", "{}", "/api/p"},
        {"p", R"({"a":"x y","b":null,"c":[1,2]})", R"({"d":"é"})", "/api/p?a=x+y&c%5B%5D=1&c%5B%5D=2&d=%C3%A9"},
        {"p", R"({"a":1,"c":[2,2]})", R"({"a":1})", "/api/p?a=1&c%5B%5D=2"},
        {"p", R"({"c":[2,2]})", R"({"b":null})", "/api/p?c%5B%5D=2&c%5B%5D=2"},
        {"p?own=1", R"json({"a&b":"-_.!*()~='"})json", "{}", "/api/p?own=1&a%26b=-_.!*()%7E%3D%27"},
        {"/root", "{}", R"({"a":""})", "/root?a="},
    };
    for (const auto& c : cases) {
        NetworkRequest request = MakeRequest(HttpMethod::Get, c.path);
        request.AddParameters(std::make_optional(Json::parse(c.parameters)));
        request.AddUriParameters(std::make_optional(Json::parse(c.uriParameters)));
        EXPECT_EQ(NetworkClient::CreateRequest(request).Target().ToString(),
                  std::string("https://a.example") + c.expected);
    }
}

TEST(RequestBuilder, PutsAPostsParametersInItsBody) {
    NetworkRequest request = MakeRequest(HttpMethod::Post);
    // Without parameters the body is the JSON text null, not an empty string or an empty object.
    EXPECT_EQ(NetworkClient::CreateRequest(request).Body(), "null");

    const NameValueCollection collection = {{"a", {"1", "x y"}}};
    // The second z overwrites the value but keeps its first place, so z comes before a. Of the two
    // values in the collection the body keeps the last, "x y", while ToQueryString below writes
    // both. URI parameters go to the query even for a POST.
    request.AddParameter("z", 1).AddParameters(collection).AddParameter({"z", 2}).AddUriParameter("q", 3);
    const Engine::HttpRequest post = NetworkClient::CreateRequest(request);
    EXPECT_EQ(post.Body(), R"({"z":2,"a":"x y"})");
    EXPECT_EQ(post.Target().Query(), "q=3");
    EXPECT_EQ(UriQueryExtensions::ToQueryString(collection), "a=1&a=x+y");

    // Adding a null is accepted and fails when the request is built, unlike in a GET, where a null
    // is skipped.
    request.AddParameter("gone", nullptr);
    EXPECT_THAT([&] { NetworkClient::CreateRequest(request); },
                ThrowsMessage<std::invalid_argument>("Parameter gone value is null"));
    EXPECT_THROW(NetworkClient::CreateRequest(MakeRequest(HttpMethod::Put)), std::logic_error);
    EXPECT_THROW(NetworkClient::CreateRequest(MakeRequest(HttpMethod::Delete)), std::logic_error);
}

// The fixture is its own authenticator and passes requests through unchanged, so what the tests
// see comes from the request layer alone.
class RequestLayer : public EngineTest, public IAuthenticator {
protected:
    Engine::HttpRequest& Authenticate(Engine::HttpRequest& sent) override { return sent; }

    static constexpr RequestOptions NONE = RequestOptions::None;

    // The order of these members matters: the client factory refers to the HTTP client, the
    // session to the factory, and the request needs the server's address.
    LoopbackServer server;
    Engine::HttpClient http{host->runtime};
    NetworkClientFactory clients{http, *this};
    NetworkSession session{clients};
    NetworkRequest request{Engine::Uri(server.Url()), "p", HttpMethod::Get};
};

TEST_F(RequestLayer, GivesTheReplyInEveryStyle) {
    // 201 shows that success isn't limited to 200. The reply stays in force for the calls that
    // follow.
    server.Answer({201, "[1,2]"});
    const std::vector<int> numbers = {1, 2};
    EXPECT_EQ(Await(session.Request(request, NONE, {})), "[1,2]");
    EXPECT_EQ(Await(session.Request<std::vector<int>>(request, NONE, {})), numbers);
    EXPECT_EQ(Await(session.SafeRequest(request, NONE, {})).Data(), "[1,2]");

    const auto response = Await(session.SafeRequest<std::vector<int>>(request, NONE, {}));
    EXPECT_TRUE(response.IsSuccessful());
    // A successful response doesn't pass on the 201; its status code stays 0.
    EXPECT_EQ(response.StatusCode(), 0);
    EXPECT_EQ(response.Data(), numbers);

    // Clients are shared by the value of the base address: two separate but equal Uri objects lead
    // to the same client.
    EXPECT_EQ(&clients[request.BaseUri()], &clients[Engine::Uri(server.Url())]);
    EXPECT_NE(&clients[request.BaseUri()], &clients[Engine::Uri("https://a.example/")]);
}

TEST_F(RequestLayer, ReportsAFailureAsAnErrorOrAsAStatus) {
    // 4xx and 5xx have statuses of their own, and another unexpected code such as 304 falls under
    // GeneralError. Where no usable reply arrived, as with a body cut short or a redirect to a
    // scheme that isn't supported, the status is RequestError and the code 0.
    const struct {
        LoopbackServer::Reply reply;
        const char* message;
        Status status;
        int statusCode;
    } cases[] = {
        {{404}, "wrong response code: 404", Status::ClientError, 404},
        {{503}, "wrong response code: 503", Status::ServerError, 503},
        {{304}, "wrong response code: 304", Status::GeneralError, 304},
        {{200, "12345", {}, LoopbackServer::Delivery::Cut}, "invalid response", Status::RequestError, 0},
        {{302, "", {{"Location", "gopher://localhost/"}}}, "invalid protocol", Status::RequestError, 0},
    };
    for (const auto& c : cases) {
        // Set once per case, since the throwing call and both safe calls below must meet the same
        // reply.
        server.Answer(c.reply);
        EXPECT_THAT([&] { Await(session.Request<int>(request, NONE, {})); },
                    ThrowsMessage<HttpRequestError>(c.message));
        const auto text = Await(session.SafeRequest(request, NONE, {}));
        const auto typed = Await(session.SafeRequest<int>(request, NONE, {}));
        EXPECT_EQ(std::pair(text.ResponseStatus(), text.StatusCode()), std::pair(c.status, c.statusCode));
        EXPECT_EQ(std::pair(typed.ResponseStatus(), typed.StatusCode()), std::pair(c.status, c.statusCode));
        EXPECT_FALSE(text.IsSuccessful() || typed.IsSuccessful());
    }

    // Neither a closed port nor a server that nobody vouches for is spoken to.
    const LoopbackServer impostor(LoopbackServer::Transport::SelfSignedTls);
    for (const std::string& url : {LoopbackServer::RefusingUrl(), impostor.Url()}) {
        const NetworkRequest unreachable(Engine::Uri(url), "p", HttpMethod::Get);
        EXPECT_THAT([&] { Await(session.Request(unreachable, NONE, {})); },
                    ThrowsMessage<HttpRequestError>("network connection"))
            << url;
        EXPECT_EQ(Await(session.SafeRequest<Json>(unreachable, NONE, {})).ResponseStatus(), Status::RequestError);
    }
    // The certificate is rejected during the handshake, before a request could be sent.
    EXPECT_TRUE(impostor.Requests().empty());
    // Even a request without an address or path gives a status here, not an exception.
    EXPECT_EQ(Await(session.SafeRequest(NetworkRequest(), NONE, {})).ResponseStatus(), Status::GeneralError);
}

TEST_F(RequestLayer, FailsOnAReplyThatIsMalformedOrTooDeep) {
    // The second body is well-formed JSON, but its 100,000 nested arrays must end in an error and
    // not exhaust the stack.
    for (const std::string& body : {std::string("{"), std::string(100'000, '[') + std::string(100'000, ']')}) {
        server.Answer({200, body});
        EXPECT_THROW(Await(session.Request<Json>(request, NONE, {})), std::runtime_error);
        const auto response = Await(session.SafeRequest<Json>(request, NONE, {}));
        EXPECT_EQ(response.ResponseStatus(), Status::GeneralError);
        // Here the code of the reply is kept, so a status code of 200 doesn't mean success;
        // IsSuccessful has to be asked.
        EXPECT_EQ(response.StatusCode(), 200);
        EXPECT_FALSE(response.IsSuccessful());
    }
}

TEST_F(RequestLayer, AbortsACancelledCall) {
    // The reply never ends, so the call can finish only through cancellation.
    server.Answer({.delivery = LoopbackServer::Delivery::Endless});
    Engine::CancellationSource cancellation;
    auto call = session.SafeRequest(request, NONE, cancellation.Token());
    // Cancelling before the server has the request would test a call that hadn't started, not one
    // in transit.
    RunUntil([&] { return !server.Requests().empty(); });
    cancellation.Cancel();
    // Read without running further frames: the call is finished as soon as Cancel returns.
    EXPECT_EQ(call.Result().ResponseStatus(), Status::Cancelled);
    RunUntil([&] { return server.HangUps() == 1; });

    // The token is already cancelled, so the call throws and the server's count stays at 1.
    EXPECT_THROW(Await(session.Request(request, NONE, cancellation.Token())), Engine::OperationCanceled);
    EXPECT_EQ(server.Requests().size(), 1U);
}

} // namespace
} // namespace Tolva::Tests
