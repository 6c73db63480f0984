#pragma once

#include "engine/runtime/Event.h"

namespace Tolva::Gameplay {

/// A tester's switch: while it is off, question levels show the colours of their hidden rings.
class IHiddenContentService {
public:
    virtual ~IHiddenContentService() = default;

    /// Raised by every SetVisibility, with the new IsHidden.
    virtual const Engine::Event<bool>& VisibilityChanged() const = 0;
    virtual bool IsHidden() const = 0;
    virtual void SetVisibility(bool hidden) = 0;
};

} // namespace Tolva::Gameplay
