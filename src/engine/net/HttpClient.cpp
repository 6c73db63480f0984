/*
 * Sends requests with libcurl on one background thread and hands each reply to the coroutine
 * waiting for it. Send puts a request into an Exchange and queues it; the Network thread adds it
 * to the multi handle, drives it and calls ended, which posts the reply through the runtime's
 * dispatcher. When the coroutine ends early, its guard flags the exchange and wakes the thread to
 * drop it. While the thread runs, the multi handle is otherwise left to it, as only wakeups may
 * come from elsewhere.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/Transfer.h"
#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Runtime.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace Tolva::Engine {
namespace {

constexpr std::chrono::milliseconds LOCKSTEP_PATIENCE{500};
constexpr int LONGEST_SLEEP_MILLISECONDS = 60'000;

/// What the waiting task and the network thread share.
struct Exchange {
    Exchange(HttpRequest request, std::string trustedCertificates)
        : transfer(std::move(request), std::move(trustedCertificates)) {}

    Transfer transfer;
    std::function<void(HttpReply)> ended; ///< Called on the network thread.
    std::promise<void> hasEnded;
    std::atomic<bool> isAborted = false;
};

using MultiHandle = std::shared_ptr<CURLM>;

/// Aborts an exchange when its task ends, which may be after the client has.
class AbortOnExit {
public:
    AbortOnExit(std::weak_ptr<Exchange> exchange, const MultiHandle& multi)
        : exchange(std::move(exchange)), multi(multi) {}
    AbortOnExit(const AbortOnExit&) = delete;
    AbortOnExit& operator=(const AbortOnExit&) = delete;

    ~AbortOnExit() {
        if (const std::shared_ptr<Exchange> running = exchange.lock()) {
            // The flag goes before the wakeup, so the woken thread finds it set.
            running->isAborted = true;
        }
        if (const MultiHandle handle = multi.lock()) {
            curl_multi_wakeup(handle.get());
        }
    }

private:
    std::weak_ptr<Exchange> exchange;
    std::weak_ptr<CURLM> multi;
};

} // namespace

/// The thread that drives every exchange.
class HttpClient::Network {
public:
    // The thread is the last member, so it starts when the others are ready, and on destruction it
    // is stopped and joined before the multi handle and the lists go.
    Network() : thread([this](const std::stop_token& stop) { Run(stop); }) {}

    const MultiHandle& Multi() const { return multi; }

    void Start(std::shared_ptr<Exchange> exchange) {
        const std::lock_guard lock(mutex);
        queued.push_back(std::move(exchange));
        curl_multi_wakeup(multi.get());
    }

private:
    void Run(const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        while (!stop.stop_requested()) {
            AdmitQueued();
            RemoveIf([](const Exchange& exchange) { return exchange.isAborted.load(); });
            int stillRunning = 0;
            curl_multi_perform(multi.get(), &stillRunning);
            ReportEnded();
            // A wakeup that comes between the checks above and this call is not lost: libcurl then
            // lets the poll return at once. The timeout is just an upper bound.
            curl_multi_poll(multi.get(), nullptr, 0, LONGEST_SLEEP_MILLISECONDS, nullptr);
        }
        RemoveIf([](const Exchange&) { return true; });
    }

    void AdmitQueued() {
        const std::lock_guard lock(mutex);
        for (std::shared_ptr<Exchange>& exchange : std::exchange(queued, {})) {
            curl_multi_add_handle(multi.get(), exchange->transfer.Handle());
            running.push_back(std::move(exchange));
        }
    }

    void ReportEnded() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
            // The message is copied because removing the handle invalidates what
            // curl_multi_info_read returned.
            RemoveIf([ended = *message](Exchange& exchange) {
                if (exchange.transfer.Handle() != ended.easy_handle) {
                    return false;
                }
                // Posts the reply before hasEnded is set, so a Send that wakes from its lockstep
                // wait finds it already with the dispatcher.
                exchange.ended(exchange.transfer.TakeReply(ended.data.result));
                exchange.hasEnded.set_value();
                return true;
            });
        }
    }

    void RemoveIf(const std::function<bool(Exchange&)>& isOver) {
        std::erase_if(running, [&](const std::shared_ptr<Exchange>& exchange) {
            if (!isOver(*exchange)) {
                return false;
            }
            // Detached before the erase, which may free the exchange and its transfer.
            curl_multi_remove_handle(multi.get(), exchange->transfer.Handle());
            return true;
        });
    }

    MultiHandle multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex;
    std::vector<std::shared_ptr<Exchange>> queued;  // Under the mutex.
    std::vector<std::shared_ptr<Exchange>> running; // The thread's alone.
    std::jthread thread;
};

HttpClient::HttpClient(Runtime& runtime, std::string trustedCertificates)
    : runtime(runtime), trustedCertificates(std::move(trustedCertificates)) {}

// Defined here, where Network is a complete type.
HttpClient::~HttpClient() = default;

Task<HttpReply> HttpClient::Send(HttpRequest request) {
    if (!request.Target().IsSecureHttp()) {
        throw std::invalid_argument("only https, or plain http to this machine, is allowed");
    }
    // The first Send starts the thread. No lock guards this, so calls must not overlap on
    // different threads.
    if (!network) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        network = std::make_unique<Network>();
    }

    const CompletionSource<HttpReply> outcome;
    const Lifetime waiting;
    // This holds outcome by reference, though the posted call may come after the coroutine has
    // gone; hence the Guard of a Lifetime that ends with it.
    const auto deliver = waiting.Guard([&outcome](const HttpReply& reply) { outcome.SetResult(reply); });
    auto exchange = std::make_shared<Exchange>(std::move(request), trustedCertificates);
    exchange->ended = [dispatcher = runtime.Dispatcher(), deliver](HttpReply reply) {
        dispatcher.Post([deliver, reply = std::move(reply)] { deliver(reply); });
    };
    const AbortOnExit abortOnExit(exchange, network->Multi());
    // Taken, like the abort guard, before Start receives the pointer and the network becomes the
    // exchange's only owner.
    const std::future<void> hasEnded = exchange->hasEnded.get_future();
    network->Start(std::move(exchange));
    if (runtime.IsLockstep()) {
        // Blocks for at most half a second; a later reply still comes through the dispatcher.
        hasEnded.wait_for(LOCKSTEP_PATIENCE);
    }

    auto ended = outcome.Wait();
    co_return co_await ended;
}

} // namespace Tolva::Engine
