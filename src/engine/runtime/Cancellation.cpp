/*
 * Cancelling sets a flag shared with all copies of the token and raises its event once; the tasks
 * here turn that into an exception.
 */
#include "engine/runtime/Cancellation.h"

namespace Tolva::Engine {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceled();
    }
}

void CancellationSource::Cancel() {
    // This copy keeps the state alive should a handler destroy the source.
    const auto state = token.state;
    if (!std::exchange(state->canceled, true)) {
        state->event.Raise();
    }
}

namespace Detail {

Task<> FailWhenCanceled(CancellationToken token) {
    // The event does not come again for a token already cancelled, so waiting here would never
    // end.
    if (!token.IsCancellationRequested()) {
        auto canceled = WaitFor(token.Canceled());
        co_await canceled;
    }
    throw OperationCanceled();
}

Task<> RelayFailure(Task<> task, std::function<void(std::exception_ptr)> fail) {
    try {
        co_await task;
    } catch (...) {
        fail(std::current_exception());
    }
}

} // namespace Detail

} // namespace Tolva::Engine
