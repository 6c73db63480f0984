/*
 * Reads which buttons and popups are on the screen and finds the way back to the board. Names and
 * tap points come from the event system's list of tappable buttons, so a button that cannot be
 * tapped now is not found. Dismiss repeats a round of settling, looking and tapping one plain
 * button until the board is free and at rest.
 */
#include "app/installers/UIInstaller.h"
#include "driver/Driver.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/PagedScrollView.h"
#include "screens/coins/UIShopCoinsAnimation.h"
#include "screens/hud/UIGameView.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Tolva::Tools {
namespace {

/// The ways out of a popup, a dialog or an ad that has run its time, the plainest first.
constexpr auto PLAIN_BUTTONS = std::to_array<std::string_view>(
    {"continue", "next", "close", "ok", "agree", "allow", "decline", "cancel", "accept", "apply"});

// Bounds the rounds in Dismiss, so dialogs that keep opening one another end in an exception and
// not in an endless loop.
constexpr int MOST_DIALOGS = 50;

Engine::EventSystem& EventsOf(const Driver& driver) {
    return driver.Host().world.System<Engine::EventSystem>();
}

} // namespace

std::vector<std::string> Driver::Buttons() const {
    std::vector<std::string> names;
    for (const auto& target : EventsOf(*this).TappableButtons()) {
        names.push_back(target.name);
    }
    return names;
}

std::vector<std::string> Driver::Popups() const {
    std::vector<std::string> names;
    // Ui throws until start-up is over, so before that the list is simply empty.
    if (HasStarted()) {
        for (const Screens::UIPopup id : Ui().popupManager.ActivePopups()) {
            names.push_back(Name(id));
        }
    }
    return names;
}

glm::vec2 Driver::PointOf(std::string_view button) const {
    const auto targets = EventsOf(*this).TappableButtons();
    const auto target = std::ranges::find(targets, button, &Engine::EventSystem::TapTarget::name);
    if (target == targets.end()) {
        throw std::runtime_error(
            fmt::format("no button \"{}\" can be tapped now; these can: {}", button, fmt::join(Buttons(), ", ")));
    }
    return target->point;
}

bool Driver::AreScreensSettled() const {
    // A popup's fades and delays are all tweens of its root object.
    const auto isMoving = [](Engine::SceneObject* popup) {
        // Null for a popup without pages, which then counts as moving only while it is tweening.
        const auto* pages = popup->FindInChildren<Engine::PagedScrollView>();
        return Engine::Tweens::IsTweening(*popup) || (pages != nullptr && pages->IsMoving());
    };
    return !Ui().hud.gameView.IsFinishPending() && !Ui().coinsAnimation.IsPlaying() &&
           std::ranges::none_of(Ui().popupsRoot.Children(), isMoving);
}

bool Driver::IsBoardFree() const {
    // No control lies halfway up the screen's edge, so only a veil or an ad can be in the way there.
    const glm::vec2 edge(1, Host().screen.Height() / 2);
    return HasStarted() && Popups().empty() && EventsOf(*this).Raycast(edge) == nullptr;
}

void Driver::Dismiss(std::string_view wanted) {
    // The order of PLAIN_BUTTONS decides, not that of the screen: with "cancel" and "ok" both
    // shown, "ok" is chosen.
    const auto plainestButton = [this] { return std::ranges::find_first_of(PLAIN_BUTTONS, Buttons()); };
    for (int dialogs = 0; dialogs < MOST_DIALOGS; ++dialogs) {
        Settle();
        WaitUntil([&] { return IsBoardFree() || plainestButton() != PLAIN_BUTTONS.end(); }, "a way back to the board");
        // Looked for before anything is tapped, so the popup that offers the wanted button stays
        // open.
        if (!wanted.empty() && std::ranges::count(Buttons(), wanted) > 0) {
            return;
        }
        if (!IsBoardFree()) {
            // The wait above ended with the board free or a plain button shown, and no frame has
            // run since, so there is a button to take here.
            Tap(*plainestButton());
        } else if (IsSettled()) {
            // The wait may have run more frames after Settle, so rest is asked for again; if
            // something moves, another round follows.
            return;
        }
    }
    throw std::runtime_error("the dialogs do not end");
}

} // namespace Tolva::Tools
