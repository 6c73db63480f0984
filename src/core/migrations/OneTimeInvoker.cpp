#include "core/migrations/OneTimeInvoker.h"

#include <utility>

namespace Tolva::Core {

OneTimeInvoker::OneTimeInvoker(IPrefsPersistence& persistence, std::string id, std::function<void()> action)
    : persistence(persistence), id(std::move(id)), action(std::move(action)) {}

void OneTimeInvoker::Invoke() {
    if (persistence.HasKey(id)) {
        return;
    }
    // Killed between the action and its marker, the game would run the action twice.
    persistence.InOneCommit([this] {
        if (action) {
            action();
        }
        persistence.Save(id, 1);
    });
    invokedInCurrentSession = true;
}

} // namespace Tolva::Core
