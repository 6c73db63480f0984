/*
 * Runs a real HTTP or HTTPS server on the loopback address for tests of network code. A thread of
 * its own listens, and each GET or POST is recorded and answered with the reply last given to
 * Answer: whole, cut short, without end or not at all. The mutex guards the reply and the recorded
 * requests, which the test shares with the server's threads. On destruction a flag releases
 * replies that still hang before the server is stopped.
 */
#include "support/LoopbackServer.h"

// The system's library is built with these, and the layout of its classes depends on them.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

namespace Tolva::Tests {
namespace {

using namespace std::chrono_literals;

constexpr const char* HOST = "127.0.0.1";
constexpr const char* UNCOMPRESSED_TYPE = "application/octet-stream"; // The library would compress JSON by itself.

/// Its certificate is in order for the host, except that nobody vouches for it.
std::unique_ptr<httplib::Server> SelfSignedServer(std::string& pem) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(HOST), -1, -1, 0);
    // Issuer and subject are the same and the key signs its own certificate, so a client has to be
    // given the certificate to accept it.
    X509_set_issuer_name(certificate.get(), name);
    // Starts an hour back, so that a small difference between clocks does not make the certificate
    // not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), certificate.get());
    // The memory BIO knows how many bytes it holds, which gives the string its size before the
    // read.
    pem.resize(BIO_ctrl_pending(memory.get()));
    BIO_read(memory.get(), pem.data(), static_cast<int>(pem.size()));
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

class LoopbackServer::Implementation {
public:
    // SelfSignedServer fills certificate while server is being initialized, which works only
    // because certificate is declared before server.
    explicit Implementation(Transport transport)
        : server(transport == Transport::Plain ? std::make_unique<httplib::Server>() : SelfSignedServer(certificate)) {
        // Note takes the lock and returns a copy of the reply, and Respond works on that copy
        // unlocked, so a reply that hangs does not hold up Answer or Requests.
        const auto handler = [this](const httplib::Request& in, httplib::Response& out) { Respond(Note(in), out); };
        // Allows one request per connection, so no idle connection occupies a server thread.
        server->Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        const int port = server->bind_to_any_port(HOST);
        url = std::string(transport == Transport::Plain ? "http://" : "https://") + HOST + ":" + std::to_string(port) +
              "/";
        thread = std::jthread([this] { server->listen_after_bind(); });
        // Binding has fixed the port, but the thread may not be listening yet. After a failed bind
        // the port is negative and the server never runs, so the wait is skipped.
        while (port > 0 && !server->is_running()) {
            std::this_thread::yield();
        }
    }

    ~Implementation() {
        // Must come before the stop: a handler waiting in Never or looping in Endless would
        // otherwise keep the listening thread from ending, and joining that thread would block.
        isStopping = true;
        isStopping.notify_all();
        server->stop();
    }

    std::string url;
    std::string certificate;
    std::mutex mutex;
    Reply reply;
    std::vector<Request> requests;
    std::atomic<int> hangUps = 0;

private:
    Reply Note(const httplib::Request& in) {
        const std::scoped_lock lock(mutex);
        requests.push_back({in.method, in.target, {in.headers.begin(), in.headers.end()}, in.body});
        return reply;
    }

    void Respond(const Reply& canned, httplib::Response& out) {
        out.status = canned.status;
        out.headers.insert(canned.headers.begin(), canned.headers.end());
        switch (canned.delivery) {
        case Delivery::Whole:
            out.set_content(canned.body, UNCOMPRESSED_TYPE);
            break;
        case Delivery::Cut:
            // Announces the full length, sends half and gives up, so a body of 10 bytes breaks off
            // after 5. The provider runs after the handler has returned and the reply is gone,
            // hence its own copy of the body.
            out.set_content_provider(canned.body.size(), UNCOMPRESSED_TYPE,
                                     [body = canned.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         sink.write(body.data(), body.size() / 2);
                                         return false;
                                     });
            break;
        case Delivery::Endless:
            out.set_chunked_content_provider(UNCOMPRESSED_TYPE, [this](std::size_t, httplib::DataSink& sink) {
                // The write fails once the client has gone. The count below also goes up when the
                // loop ends because the server is stopping.
                while (!isStopping && sink.write(" ", 1)) {
                    std::this_thread::sleep_for(1ms);
                }
                ++hangUps;
                return false;
            });
            break;
        case Delivery::Never:
            // Blocks for as long as the flag is false, that is, until the destructor sets it.
            isStopping.wait(false);
            break;
        }
    }

    std::atomic<bool> isStopping = false;
    std::unique_ptr<httplib::Server> server;
    // Declared last and so destroyed first: it joins while the server and the flag that its work
    // uses still exist.
    std::jthread thread;
};

LoopbackServer::LoopbackServer(Transport transport) : implementation(std::make_unique<Implementation>(transport)) {}

// Defaulted here because the unique_ptr needs the complete Implementation to delete it.
LoopbackServer::~LoopbackServer() = default;

const std::string& LoopbackServer::Url() const {
    return implementation->url;
}

const std::string& LoopbackServer::Certificate() const {
    return implementation->certificate;
}

std::string LoopbackServer::Gzip(std::string_view text) {
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, GZIP_WINDOW_BITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    std::string input(text);
    // The bound, asked for after the settings are known, has room for the whole result, so one
    // deflate call with Z_FINISH completes it. The string is then cut to the length really
    // written.
    std::string packed(deflateBound(&stream, input.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

void LoopbackServer::Answer(Reply reply) {
    const std::scoped_lock lock(implementation->mutex);
    // Stays in force for later requests until it is replaced; a request already noted keeps its
    // own copy.
    implementation->reply = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(implementation->mutex);
    // Returns a copy, so the caller can read it while further requests come in.
    return implementation->requests;
}

int LoopbackServer::HangUps() const {
    return implementation->hangUps;
}

} // namespace Tolva::Tests
