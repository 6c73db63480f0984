#pragma once

namespace Tolva::Core {

/// Carries stored state over to the rules of this version.
class IMigration {
public:
    virtual ~IMigration() = default;

    /// Does nothing once it has succeeded on this install.
    virtual void Run() = 0;
};

} // namespace Tolva::Core
