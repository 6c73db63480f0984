#pragma once

#include "engine/runtime/Event.h"

#include <string>

namespace Tolva::Economy {

/// A balance that never goes below zero by spending. A negative amount throws `std::invalid_argument`.
class ICurrency {
public:
    /// Currency code, new amount, difference.
    using NewAmountEvent = Engine::Event<const std::string&, double, double>;

    virtual ~ICurrency() = default;

    virtual const std::string& CurrencyCode() const = 0;
    virtual double Amount() const = 0;

    /// Raised before the balance changes: a handler that reads `Amount` sees the old one.
    virtual const NewAmountEvent& OnNewAmount() const = 0;

    virtual void Add(double amount) = 0;

    /// False, with nothing changed, when the balance is less than the amount.
    virtual bool TrySubtract(double amount) = 0;
};

} // namespace Tolva::Economy
