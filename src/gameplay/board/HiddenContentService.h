#pragma once

#include "contracts/gameplay/IHiddenContentService.h"

namespace Tolva::Gameplay {

/// Starts every run with the rings hidden; the switch is not stored.
class HiddenContentService final : public IHiddenContentService {
public:
    const Engine::Event<bool>& VisibilityChanged() const override { return visibilityChanged; }
    bool IsHidden() const override { return isHidden; }

    void SetVisibility(bool hidden) override {
        isHidden = hidden;
        visibilityChanged.Raise(hidden);
    }

private:
    bool isHidden = true;
    Engine::Event<bool> visibilityChanged;
};

} // namespace Tolva::Gameplay
