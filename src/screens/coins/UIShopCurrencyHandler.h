#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Tolva::Engine {
class RectTransform;
class Text;
} // namespace Tolva::Engine

namespace Tolva::Screens {

class UIShopCoinsAnimation;

/// A coin counter. It shows what it is told, and knows nothing of the real balance.
class UIShopCurrencyHandler final : public Engine::Component {
public:
    using Callback = std::function<void()>;

    struct Parts {
        Engine::Text& currencyAmountText;
        Engine::RectTransform& coinsAnimationParent;
        /// A child of `coinsAnimationParent`.
        Engine::RectTransform& coinsDestinationPosition;
    };

    explicit UIShopCurrencyHandler(const Parts& parts) : parts(parts) {}
    void Construct(UIShopCoinsAnimation& animation) { shopCoinsAnimation = &animation; }

    double CurrentAmount() const { return currentAmount; }
    /// Shows the amount at once. Coins that are still flying no longer change it.
    void SetAmount(double amount);

    /// Counts to `endValue` in equal whole steps as coins fly in from `coinsSpawnPosition`, and ends on it exactly.
    /// `onFinished` may be empty; it runs inside this call when the counter already shows that value.
    void Animate(double endValue, const Engine::RectTransform& coinsSpawnPosition, Callback onFinished);
    void SetAmountAnimated(double amount, const Engine::RectTransform& coinsSpawnPosition, Callback onFinished);

private:
    void ShowAmount(double amount);

    Parts parts;
    UIShopCoinsAnimation* shopCoinsAnimation = nullptr;
    double currentAmount = 0;
    int latestRequest = 0; // Only the flight of the latest request counts, or an older one would end on a stale value.
};

} // namespace Tolva::Screens
