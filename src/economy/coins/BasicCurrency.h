#pragma once

#include "contracts/economy/ICurrency.h"

#include <string>

namespace Tolva::Economy {

/// A balance in memory.
class BasicCurrency : public ICurrency {
public:
    /// Throws std::invalid_argument for an empty code.
    explicit BasicCurrency(std::string currencyCode, double amount = 0);

    const std::string& CurrencyCode() const override { return currencyCode; }
    double Amount() const override { return currencyValue; }
    void SetAmount(double amount) { Change(amount, amount - currencyValue); }
    const NewAmountEvent& OnNewAmount() const override { return onNewAmount; }

    void Add(double amount) override;
    /// Unlike `TrySubtract`, this does not look at the balance.
    void Subtract(double amount);
    bool TrySubtract(double amount) override;

private:
    void Change(double amount, double difference);

    std::string currencyCode;
    double currencyValue;
    NewAmountEvent onNewAmount;
};

} // namespace Tolva::Economy
