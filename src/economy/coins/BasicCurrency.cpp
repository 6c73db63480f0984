/*
 * Keeps the balance of one currency and reports its changes as events with the code, the new
 * amount and the signed difference. Every change after construction goes through Change. Add and
 * the subtracting methods check the sign first, so a refused amount neither raises the event nor
 * alters the balance.
 */
#include "economy/coins/BasicCurrency.h"

#include <stdexcept>
#include <utility>

namespace Tolva::Economy {
namespace {

void CheckSubtrahend(double amount) {
    if (amount < 0) {
        throw std::invalid_argument("amount can't be less zero, use method Add");
    }
}

} // namespace

BasicCurrency::BasicCurrency(std::string code, double amount) : currencyCode(std::move(code)), currencyValue(amount) {
    if (currencyCode.empty()) {
        throw std::invalid_argument("currencyCode must not be empty");
    }
}

void BasicCurrency::Add(double amount) {
    if (amount < 0) {
        throw std::invalid_argument("amount can't be less zero, use method Subtract or TrySubtract");
    }
    Change(currencyValue + amount, amount);
}

void BasicCurrency::Subtract(double amount) {
    CheckSubtrahend(amount);
    Change(currencyValue - amount, -amount);
}

bool BasicCurrency::TrySubtract(double amount) {
    CheckSubtrahend(amount);
    // An amount equal to the balance is affordable: 50 from 50 leaves 0.
    const bool isAffordable = amount <= currencyValue;
    if (isAffordable) {
        Subtract(amount);
    }
    return isAffordable;
}

// The event is raised before the value is stored, so listeners should use the amount they are
// handed. Going from 100 to 70 raises 70 and -30 while the stored value is still 100.
void BasicCurrency::Change(double amount, double difference) {
    onNewAmount.Raise(currencyCode, amount, difference);
    currencyValue = amount;
}

} // namespace Tolva::Economy
