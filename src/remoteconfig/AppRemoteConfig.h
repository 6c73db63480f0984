#pragma once

#include "contracts/remoteconfig/IAppRemoteConfig.h"
#include "contracts/remoteconfig/IRemoteConfigService.h"
#include "contracts/remoteconfig/Keys.h"

namespace Tolva::RemoteConfig {

/// Reads the undo tunables when it is made, so make it after start-up, and again whenever they change.
class AppRemoteConfig final : public IAppRemoteConfig {
public:
    explicit AppRemoteConfig(const IRemoteConfigService& remoteConfig)
        : remoteConfig(remoteConfig), changed(remoteConfig.RemoteConfigChanged().Subscribe([this] { Read(); })) {
        Read();
    }

    int InitialUndoSteps() const override { return initialUndoSteps; }
    int UndoSteps() const override { return undoSteps; }

private:
    void Read() {
        initialUndoSteps = remoteConfig.Item(Keys::UndoInitialCount);
        undoSteps = remoteConfig.Item(Keys::UndoSteps);
    }

    const IRemoteConfigService& remoteConfig;
    int initialUndoSteps = 10;
    int undoSteps = 10;
    Engine::Subscription changed;
};

} // namespace Tolva::RemoteConfig
