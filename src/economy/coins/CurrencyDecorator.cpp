#include "economy/coins/CurrencyDecorator.h"

#include "contracts/core/IPrefsPersistence.h"
#include "core/logging/DevLog.h"
#include "economy/DamagedText.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Tolva::Economy {
namespace {

/// Far beyond what play can earn. Not much further on, a double is too coarse for a reward to change it.
constexpr double LARGEST_BALANCE = 1e15;

double LoadBalance(Core::IPrefsPersistence& persistence, const std::string& key) {
    try {
        const double balance = persistence.LoadDouble(key, 0);
        if (std::isnan(balance) || balance < 0 || balance > LARGEST_BALANCE) {
            throw std::out_of_range(fmt::format("The stored balance \"{}\" cannot be {}", key, balance));
        }
        return balance;
    } catch (const std::exception& error) {
        Core::DevLog::LogException(error);
        KeepDamagedText(persistence, key);
        persistence.Save(key, 0.0); // What the game goes on with, as the next launch must too.
        return 0;
    }
}

} // namespace

CurrencyDecorator::CurrencyDecorator(const std::string& code, Core::IPrefsPersistence& persistence)
    : BasicCurrency(code, LoadBalance(persistence, code)),
      saving(OnNewAmount().Subscribe(
          [&persistence](const std::string& key, double amount, double) { persistence.Save(key, amount); })) {}

} // namespace Tolva::Economy
