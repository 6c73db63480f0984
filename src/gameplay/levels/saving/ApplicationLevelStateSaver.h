#pragma once

#include "engine/runtime/Event.h"

#include <vector>

namespace Tolva::Engine {
class Lifecycle;
}

namespace Tolva::Gameplay {

class ILevelStateSaver;

/// Has each saver write its level, in order, whenever the application is paused or quits.
class ApplicationLevelStateSaver {
public:
    ApplicationLevelStateSaver(const Engine::Lifecycle& lifecycle, std::vector<ILevelStateSaver*> levelStateSavers);
    ApplicationLevelStateSaver(const ApplicationLevelStateSaver&) = delete;
    ApplicationLevelStateSaver& operator=(const ApplicationLevelStateSaver&) = delete;

private:
    void SaveAll() const;

    std::vector<ILevelStateSaver*> levelStateSavers;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::Gameplay
