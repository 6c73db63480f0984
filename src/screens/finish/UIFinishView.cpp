/*
 * Runs the end of a level from its reward to the next level. `Show` makes sure that the level's
 * coins are credited, then lays out either the plain button or an ad offer. The choice leads
 * through `StartCoinFlight` to `Exit`, with `ClaimAsync` waiting for the ad in between when the
 * offer is taken. The balance changes before the coins fly, so the flight just brings the counter
 * up to it.
 */
#include "screens/finish/UIFinishView.h"

#include "analytics/AnalyticsTrackerExtension.h"
#include "contracts/ads/AdPlacements.h"
#include "contracts/ads/AdsAppValues.h"
#include "contracts/ads/IAdsPresenter.h"
#include "contracts/economy/IShopService.h"
#include "contracts/gameplay/IGameContext.h"
#include "contracts/gameplay/IGameTypeController.h"
#include "contracts/gameplay/ILevelsController.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/text/Text.h"
#include "screens/coins/UIShopCurrencyHandler.h"
#include "screens/finish/UIFinishViewAnimation.h"
#include "screens/popups/UIPopupManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tolva::Screens {

namespace Events = Analytics::AnalyticsTrackerExtension;

void UIFinishView::Construct(const Services& value) {
    // `Services` holds references and so cannot be assigned; `emplace` builds it anew.
    services.emplace(value);
    parts.shopCurrencyHandler.Construct(value.coinsAnimation);
    parts.animation.Construct(value.onDemandRendering);
}

void UIFinishView::CreditLevelReward() {
    // A negative reward counts as 0, so finishing a level never takes coins away.
    coinReward = std::max(0, services->levelsController.LevelCompleteReward());
    services->shopService.AddBalance(coinReward, Economy::BalanceReasons::LEVEL_FINISH);
    isRewardCredited = true;
}

void UIFinishView::Show() {
    UIPopupView::Show();
    isCoinsAnimating = false;
    if (!isRewardCredited) {
        CreditLevelReward();
    }
    // Cleared for the next showing, which has a reward of its own to credit.
    isRewardCredited = false;
    // The coins are already in the balance: with 500 there and a reward of 20, the counter starts
    // at 480.
    parts.shopCurrencyHandler.SetAmount(services->shopService.GoldBalance() - coinReward);

    // A special level gets no offer, whatever the config says.
    SetUpLayout(services->gameTypeController.CurrentType() != Gameplay::GameType::Special &&
                ExtraRewardOffers::IsDue(services->remoteConfig, services->levelsController.TotalLevelIndex()));
}

void UIFinishView::OnEnable() {
    handlers += parts.defaultNextButton.Clicked().Subscribe([this] { OnNext(); });
    handlers += parts.extraContinueButton.Clicked().Subscribe([this] { OnContinue(); });
    handlers += parts.extraClaimButton.Clicked().Subscribe([this] { OnClaim(); });
}

void UIFinishView::OnDisable() {
    UIPopupView::OnDisable();
    handlers.Clear();
}

void UIFinishView::SetUpLayout(bool hasOffer) {
    parts.defaultClaimView.SetActive(!hasOffer);
    parts.extraClaimView.SetActive(hasOffer);
    parts.rewardText.SetText(fmt::format("+{}", coinReward));
    if (hasOffer) {
        // Call this once per offer shown, as it moves the alternation between double and single
        // on. It also has to precede `Track`, which reports `extraReward`.
        extraReward = offers.MakeOffer(services->remoteConfig, coinReward);
        parts.extraRewardText.SetText(services->localization.Get("finish.extra.reward_text", extraReward));
        Track(Events::TrackExtraCoinsPopupShow);
    }
}

void UIFinishView::OnNext() {
    if (TakesButtons()) {
        StartCoinFlight();
    }
}

void UIFinishView::OnContinue() {
    if (TakesButtons()) {
        // Recorded before leaving, as it decides whether the next offer may be doubled.
        offers.SetClaimed(false);
        StartCoinFlight();
    }
}

void UIFinishView::OnClaim() {
    if (TakesButtons()) {
        Track(Events::TrackExtraCoinsTap);
        Tasks().Start(ClaimAsync());
    }
}

Engine::Task<> UIFinishView::ClaimAsync() {
    auto ad = Ads::LoadAndShowRewardedAdAsync(services->adsPresenter, Ads::AdPlacements::EXTRA_COINS_TAP_PLACEMENT);
    // Blocks the buttons while the ad is awaited; one that has finished at once needs no block.
    isAdPending = !ad.IsFinished();
    const Ads::AdCallbackResult result = co_await ad;
    isAdPending = false;
    // Without success nothing is recorded or paid, and the buttons work again, so the player can
    // retry or continue.
    if (result.success) {
        offers.SetClaimed(true);
        // Must come before the flight, which reads the balance as the counter's target.
        services->shopService.AddBalance(extraReward, Economy::BalanceReasons::EXTRA_COINS);
        StartCoinFlight();
    }
}

void UIFinishView::StartCoinFlight() {
    isCoinsAnimating = true;
    parts.shopCurrencyHandler.SetAmountAnimated(
        services->shopService.GoldBalance(), parts.coinsSpawnPositionTransform,
        [this] { Engine::Tweens::DelayedCall(*this, parts.hideDelay, [this] { Exit(); }).SetUnscaledTime(); });
}

void UIFinishView::Exit() {
    isCoinsAnimating = false;
    // Set before `LoadLevel`, so that the load already finds the default type.
    services->gameTypeController.SetGameType(Gameplay::GameType::Default);
    services->levelsController.LoadLevel();
    Hide();
    Tasks().Start(ShowWhatFollowsAsync());
}

Engine::Task<> UIFinishView::ShowWhatFollowsAsync() {
    services->adsAppValues.SetIsLevelRestarted(false);
    // Awaited first, so that the next popup is not dequeued until the interstitial call is done.
    co_await Ads::ShowInterstitialAsync(services->adsPresenter, Ads::AdPlacements::CONTINUE_LEVEL_PLACEMENT);
    co_await services->popupManager.DequeuePopupAsync();
}

void UIFinishView::Track(ExtraCoinsEvent event) const {
    const Gameplay::IGameContext& context = services->gameContext;
    // Falls back to a default index and type when the context has no completed level.
    event(services->analyticsTracker, context.CompletedLevelIndex().value_or(Gameplay::LevelIndex{}),
          context.CompletedGameType().value_or(Gameplay::GameType::Default), extraReward);
}

} // namespace Tolva::Screens
