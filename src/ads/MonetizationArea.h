/*
 * Counts how many holders are inside a monetization area and raises an event when the last one
 * leaves. Each MonetizationArea adds or removes its own share of a counter that holders share
 * through the handling interface, which must outlive them.
 */
#pragma once

#include "contracts/ads/IMonetizationAreaHandling.h"

#include <utility>

namespace Tolva::Ads {

class MonetizationAreaHandling final : public IMonetizationAreaHandling {
public:
    bool IsInArea() const override { return areaCounter > 0; }
    const Engine::Event<>& AreaLeft() const override { return areaLeft; }
    void EnterArea() override { ++areaCounter; }

    void LeaveArea() override {
        // Only the step from 1 to 0 raises the event: with two holders inside, the first to leave
        // takes the count to 1 silently.
        if (--areaCounter == 0) {
            areaLeft.Raise();
        }
    }

private:
    int areaCounter = 0;
    Engine::Event<> areaLeft;
};

/// One holder's share of the count: at most one, however often it is activated.
class MonetizationArea {
public:
    explicit MonetizationArea(IMonetizationAreaHandling& monetizationHandling)
        : monetizationHandling(monetizationHandling) {}

    void Activate() {
        if (!std::exchange(isActive, true)) {
            monetizationHandling.EnterArea();
        }
    }

    void Deactivate() {
        // The flag is already false while AreaLeft listeners run, so a listener that deactivates
        // this holder again does not lower the count twice.
        if (std::exchange(isActive, false)) {
            monetizationHandling.LeaveArea();
        }
    }

private:
    bool isActive = false;
    IMonetizationAreaHandling& monetizationHandling;
};

} // namespace Tolva::Ads
