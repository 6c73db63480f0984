/*
 * Keeps a displayed amount and changes it at once or coin by coin. Each new request raises a
 * shared number, and a flight's callbacks compare theirs with it before they touch the text.
 * `Construct` must have supplied the animation before a count to a different amount.
 */
#include "screens/coins/UIShopCurrencyHandler.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "screens/coins/UIShopCoinsAnimation.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <utility>

namespace Tolva::Screens {
namespace {

/// Up to two decimals, and none when whole.
std::string FormatAmount(double amount) {
    std::string text = fmt::format("{:.2f}", amount);
    // For a finite amount the dot stops the erasure before the whole part: 100.00 becomes "100."
    // and then "100", while 2.50 becomes "2.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

} // namespace

void UIShopCurrencyHandler::SetAmount(double amount) {
    ++latestRequest;
    ShowAmount(amount);
}

void UIShopCurrencyHandler::Animate(double endValue, const Engine::RectTransform& coinsSpawnPosition,
                                    Callback onFinished) {
    // Raised before the equality check, so that even a request for the amount already shown
    // silences older flights.
    const int request = ++latestRequest;
    if (endValue == currentAmount) {
        if (onFinished) {
            onFinished();
        }
        return;
    }
    // nearbyint takes halves to the even neighbour.
    const float share = std::nearbyint(static_cast<float>(endValue - currentAmount) /
                                       static_cast<float>(shopCoinsAnimation->CoinsCount()));
    auto addShare = [this, request, share] {
        if (request == latestRequest) {
            ShowAmount(currentAmount + share);
        }
    };
    auto finish = [this, request, endValue, onFinished = std::move(onFinished)] {
        if (request == latestRequest) {
            ShowAmount(endValue);
        }
        // An overtaken flight leaves the text alone but still reports its end to its own caller.
        if (onFinished) {
            onFinished();
        }
    };
    shopCoinsAnimation->Play(coinsSpawnPosition, parts.coinsDestinationPosition, parts.coinsAnimationParent.Object(),
                             GetLifetime().Guard(addShare), GetLifetime().Guard(std::move(finish)));
}

void UIShopCurrencyHandler::SetAmountAnimated(double amount, const Engine::RectTransform& coinsSpawnPosition,
                                              Callback onFinished) {
    Animate(amount, coinsSpawnPosition, std::move(onFinished));
}

void UIShopCurrencyHandler::ShowAmount(double amount) {
    currentAmount = amount;
    parts.currencyAmountText.SetText(FormatAmount(amount));
}

} // namespace Tolva::Screens
