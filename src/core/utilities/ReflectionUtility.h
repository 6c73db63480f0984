#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// Reads and writes private fields by name. A class opts in with a table of the fields that it offers:
///
///     static auto Fields() { return std::array{ReflectionUtility::Field("count", &Counter::count)}; }
///
/// A name that is not in the table throws std::out_of_range, and a value of another type std::bad_any_cast.
namespace Tolva::Core::ReflectionUtility {

template <typename Owner>
struct Field {
    template <typename T>
    Field(std::string_view name, T Owner::*member)
        : name(name), read([member](const Owner& owner) { return std::any(owner.*member); }),
          write([member](Owner& owner, std::any value) { owner.*member = std::any_cast<T>(std::move(value)); }) {}

    std::string_view name;
    std::function<std::any(const Owner&)> read;
    std::function<void(Owner&, std::any)> write;
};

template <typename Owner>
Field<Owner> FindField(std::string_view fieldName) {
    const auto fields = Owner::Fields();
    const auto found = std::ranges::find(fields, fieldName, &Field<Owner>::name);
    if (found == fields.end()) {
        throw std::out_of_range("there is no field named " + std::string(fieldName));
    }
    return *found;
}

template <typename T, typename Owner>
T GetFieldValue(std::string_view fieldName, const Owner& target) {
    return std::any_cast<T>(FindField<Owner>(fieldName).read(target));
}

template <typename Owner>
void SetFieldValue(std::string_view fieldName, Owner& target, std::any value) {
    FindField<Owner>(fieldName).write(target, std::move(value));
}

} // namespace Tolva::Core::ReflectionUtility
