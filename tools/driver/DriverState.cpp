#include "app/installers/UIInstaller.h"
#include "driver/Driver.h"
#include "engine/runtime/Json.h"

namespace Tolva::Tools {

bool Driver::IsSettled() {
    return HasStarted();
}

Engine::Json Driver::State() {
    Engine::Json state;
    state["popups"] = Popups();
    state["buttons"] = Buttons();
    state["opened"] = machine.system.openedUrls;
    return state;
}

} // namespace Tolva::Tools
