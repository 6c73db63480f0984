#pragma once

#include <memory>
#include <stdexcept>

namespace Tolva::Engine {

/// A checked reference to a scene object or a component, for whoever may outlive it. It empties at the destruction.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : target(&target), watch(target.GetLifetime().Watch()) {} // NOLINT(*-explicit-*)

    /// The target, or null.
    T* Get() const { return watch.expired() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = {}; }

    /// Throws std::logic_error when the handle is empty.
    T& operator*() const {
        if (watch.expired()) {
            throw std::logic_error("the object has been destroyed");
        }
        return *target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<const void> watch;
};

} // namespace Tolva::Engine
