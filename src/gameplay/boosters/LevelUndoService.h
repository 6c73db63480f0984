#pragma once

#include "contracts/gameplay/IUndoService.h"
#include "engine/runtime/Task.h"

namespace Tolva::Ads {
class IAdsPresenter;
}

namespace Tolva::Core {
class IPreferences;
}

namespace Tolva::RemoteConfig {
class IAppRemoteConfig;
}

namespace Tolva::Gameplay {

class ILevelsController;

/// Takes back the last move for one unit of the stored stock.
/// With the stock empty it offers a rewarded ad instead, which refills the stock and undoes nothing.
class LevelUndoService final : public IUndoService {
public:
    LevelUndoService(ILevelsController& levelsController, Ads::IAdsPresenter& adsPresenter,
                     const RemoteConfig::IAppRemoteConfig& remoteConfig, Core::IPreferences& preferences);

    bool IsUndoAvailable() const override;
    int UndoLeft() const override;
    int UndoCountForAd() const override;
    void Undo() override { tasks.Start(UndoAsync()); }
    void AddAvailableCount(int count) override;
    const Engine::Event<>& UndoStateChanged() const override { return undoStateChanged; }

private:
    Engine::Task<> UndoAsync();

    ILevelsController& levelsController;
    Ads::IAdsPresenter& adsPresenter;
    const RemoteConfig::IAppRemoteConfig& remoteConfig;
    Core::IPreferences& preferences;
    Engine::Event<> undoStateChanged;
    Engine::TaskScope tasks; // Last, so that a pending ad is abandoned before anything it uses goes.
};

} // namespace Tolva::Gameplay
