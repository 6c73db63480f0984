#pragma once

#include "engine/scene/Component.h"

namespace Tolva::Analytics {
class IAnalyticsTracker;
}

namespace Tolva::Gameplay {

class IColumnModel;

/// The overlay of one tutorial level. Its object is active while that level is played, and it hears the level's taps.
class TutorialLevel : public Engine::Component {
public:
    void SetAnalyticsTracker(Analytics::IAnalyticsTracker& tracker) { analyticsTracker = &tracker; }

    virtual void OnSelectColumn(const IColumnModel& /*column*/) {}
    virtual void OnDeselectColumn(const IColumnModel& /*column*/) {}
    virtual void OnItemsMoved(const IColumnModel& /*from*/, const IColumnModel& /*to*/, int /*count*/) {}

protected:
    /// For an overlay that reports its steps; none does so far.
    Analytics::IAnalyticsTracker& AnalyticsTracker() const { return *analyticsTracker; }

private:
    Analytics::IAnalyticsTracker* analyticsTracker = nullptr;
};

} // namespace Tolva::Gameplay
