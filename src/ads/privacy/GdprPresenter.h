#pragma once

#include "contracts/ads/IGdprPresenter.h"

namespace Tolva::Analytics {
class IAnalyticsTracker;
}

namespace Tolva::Core {
class IPreferences;
}

namespace Tolva::Screens {
class UIPopupManager;
}

namespace Tolva::Ads {

class IAdsController;

/// For a composition in which the start-up has already asked for consent.
class NoopGdprPresenter final : public IGdprPresenter {
public:
    Engine::Task<> Process() override { return Engine::CompletedTask(); }
};

/// Asks with the game's own popup unless an answer is stored. The popup Gdpr must be bound to UIGdprView.
class GdprPresenter final : public IGdprPresenter {
public:
    GdprPresenter(Core::IPreferences& preferences, Screens::UIPopupManager& popupManager, IAdsController& adsController,
                  Analytics::IAnalyticsTracker& analyticsTracker)
        : preferences(preferences), popupManager(popupManager), adsController(adsController),
          analyticsTracker(analyticsTracker) {}

    Engine::Task<> Process() override;

private:
    Engine::Task<> ShowGdprAndWaitForClose();
    void SetConsentStatus(bool agreed);

    Core::IPreferences& preferences;
    Screens::UIPopupManager& popupManager;
    IAdsController& adsController;
    Analytics::IAnalyticsTracker& analyticsTracker;
};

} // namespace Tolva::Ads
