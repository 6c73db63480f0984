/*
 * Declares the service over a level controller, preferences, ads, sound and feedback that it only
 * refers to, so they must outlive it. The counts are answered at once, while AddItem starts a
 * coroutine that may wait for an ad. A loaded level, an addition to the stock and a completed
 * attempt to add an item all raise the same event.
 */
#pragma once

#include "contracts/gameplay/IExtraColumnService.h"
#include "engine/runtime/Task.h"

namespace Tolva::Ads {
class IAdsPresenter;
}

namespace Tolva::Core {
class IPreferences;
}

namespace Tolva::Device {
class IFeedbackService;
class ISoundService;
} // namespace Tolva::Device

namespace Tolva::Gameplay {

class ILevelsController;

/// Grants the extra column a slot, for one unit of the stored stock or, with the stock empty, for a watched ad.
class ExtraColumnService final : public IExtraColumnService {
public:
    ExtraColumnService(ILevelsController& levelsController, Core::IPreferences& preferences,
                       Ads::IAdsPresenter& adsPresenter, Device::ISoundService& soundService,
                       Device::IFeedbackService& feedbackService);

    int ExtraItemsLeft() const override;
    int ExtraItemsCount() const override;
    int ExtraMaxItemsCount() const override;
    bool IsExtraItemsAvailable() const override;
    // Returns without waiting for an ad; the outcome shows in the counts once
    // ExtraColumnStateChanged is raised.
    void AddItem() override { tasks.Start(AddItemAsync()); }
    void AddAvailableCount(int count) override;
    const Engine::Event<>& ExtraColumnStateChanged() const override { return extraColumnStateChanged; }

private:
    Engine::Task<> AddItemAsync();
    void PerformAddItem();

    ILevelsController& levelsController;
    Core::IPreferences& preferences;
    Ads::IAdsPresenter& adsPresenter;
    Device::ISoundService& soundService;
    Device::IFeedbackService& feedbackService;
    Engine::Event<> extraColumnStateChanged;
    Engine::Subscription levelLoadedSubscription;
    // Members are destroyed in reverse order, so this one goes first, while the event that its
    // tasks raise still exists.
    Engine::TaskScope tasks;
};

} // namespace Tolva::Gameplay
