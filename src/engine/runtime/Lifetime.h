#pragma once

#include <memory>
#include <utility>

namespace Tolva::Engine {

/// A member that tells others whether its owner is still there.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    void End() { token.reset(); }
    /// Expires when the lifetime ends.
    std::weak_ptr<const void> Watch() const { return token; }

    /// Wraps a callback that is handed to something longer-lived, so that it does nothing once the lifetime has ended.
    /// Any thread may copy the wrapper; only the main thread calls it.
    template <typename Callback>
    auto Guard(Callback callback) const {
        return [watch = Watch(), callback = std::move(callback)](auto&&... args) {
            if (!watch.expired()) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    std::shared_ptr<const void> token = std::make_shared<char>();
};

} // namespace Tolva::Engine
