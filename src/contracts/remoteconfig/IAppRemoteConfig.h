#pragma once

namespace Tolva::RemoteConfig {

/// The two tunables of the undo booster, kept up to date with the remote configuration.
class IAppRemoteConfig {
public:
    virtual ~IAppRemoteConfig() = default;

    /// The stock of a new player.
    virtual int InitialUndoSteps() const = 0;
    /// The stock that a rewarded ad grants.
    virtual int UndoSteps() const = 0;
};

} // namespace Tolva::RemoteConfig
