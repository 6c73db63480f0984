#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Tolva::Engine {

/// A service that an installer makes when it is first needed. `Lazy<T>` owns what its function makes;
/// `Lazy<T&>` remembers something that has another owner, such as a component of a scene.
template <typename T>
class Lazy {
public:
    using Value = std::remove_reference_t<T>;
    using Made = std::conditional_t<std::is_reference_v<T>, T, std::unique_ptr<Value>>;

    explicit Lazy(std::function<Made()> make) : make(std::move(make)) {}

    Value& Get() {
        if (!value) {
            if constexpr (std::is_reference_v<T>) {
                value = &make();
            } else {
                value = make();
            }
        }
        return *value;
    }

    Value& operator*() { return Get(); }
    Value* operator->() { return &Get(); }

private:
    std::function<Made()> make;
    std::conditional_t<std::is_reference_v<T>, Value*, Made> value{};
};

} // namespace Tolva::Engine
