#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"

#include <memory>

namespace Tolva::Gameplay {

class ISkinsProviderConfigurator {
public:
    virtual ~ISkinsProviderConfigurator() = default;

    /// Loads the selected skin, so that the first scene finds it ready.
    virtual Engine::Task<> Configure() = 0;
};

/// Holds the skin that the player has selected in one category.
template <typename Settings>
class ISkinProvider : public ISkinsProviderConfigurator {
public:
    /// Raised with the new skin, which is never null.
    virtual const Engine::Event<const std::shared_ptr<const Settings>&>& SkinChanged() const = 0;
    /// Answers at once when a skin is held. Throws `std::runtime_error` if not even the default skin can be loaded.
    virtual Engine::Task<std::shared_ptr<const Settings>> GetSettingsAsync() = 0;
};

} // namespace Tolva::Gameplay
