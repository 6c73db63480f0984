#pragma once

#include "economy/coins/BasicCurrency.h"

#include <string>

namespace Tolva::Core {
class IPrefsPersistence;
}

namespace Tolva::Economy {

/// A balance that is stored under its currency code at every change.
/// A stored balance that is unreadable, negative or not finite counts as 0.
class CurrencyDecorator final : public BasicCurrency {
public:
    CurrencyDecorator(const std::string& currencyCode, Core::IPrefsPersistence& persistence);

private:
    Engine::Subscription saving;
};

} // namespace Tolva::Economy
