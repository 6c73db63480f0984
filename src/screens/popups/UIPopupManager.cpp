/*
 * Makes popups through the factory, tracks the shown ones by their events, and plays a queue of
 * waiting ones in turn. It keeps handles to the views, so one that has been destroyed is passed
 * over.
 */
#include "screens/popups/UIPopupManager.h"

#include "engine/runtime/Waits.h"
#include "engine/scene/SceneObject.h"
#include "screens/popups/UIPopupFactory.h"

#include <algorithm>

namespace Tolva::Screens {

UIPopupView& UIPopupManager::Create(UIPopup id, bool show) {
    UIPopupView& view = MakeOnTop(id);
    // Following has to come before the show, or its event would be missed.
    Follow(view);
    if (show) {
        view.Show();
    }
    return view;
}

UIPopupView& UIPopupManager::EnqueuePopup(UIPopup id, QueueType type) {
    UIPopupView& view = MakeOnTop(id);
    // Hidden before it is followed, so that this hide does not use up the handler meant for the
    // next one.
    view.Hide(false);
    Follow(view);
    EnqueuePopup(view, type);
    return view;
}

void UIPopupManager::EnqueuePopup(UIPopupView& view, QueueType type) {
    popupViewsQueue.push_back({view, type});
}

Engine::Task<> UIPopupManager::DequeuePopupAsync() {
    for (bool isFirst = true; !popupViewsQueue.empty(); isFirst = false) {
        // With Single, Chain, Single in the queue, a pass shows the first two and leaves the third
        // for the next pass.
        if (!isFirst && popupViewsQueue.front().queueType == QueueType::Single) {
            break;
        }
        const Engine::Handle<UIPopupView> view = popupViewsQueue.front().popupView;
        popupViewsQueue.pop_front();
        if (view) {
            view->Show();
        }
        // A popup destroyed while it is shown ends the wait just as a hidden one does.
        Engine::Task<> hidden = Engine::WaitWhile([view] { return view && view->IsVisible(); });
        co_await std::move(hidden);
    }
}

bool UIPopupManager::IsPopupActive(UIPopup id) const {
    return std::ranges::any_of(activePopups, [id](const auto& view) { return view && view->PopupId() == id; });
}

std::vector<UIPopup> UIPopupManager::ActivePopups() const {
    std::vector<UIPopup> ids;
    for (const auto& view : activePopups) {
        if (view) {
            ids.push_back(view->PopupId());
        }
    }
    return ids;
}

UIPopupView& UIPopupManager::MakeOnTop(UIPopup id) {
    UIPopupView& view = popupFactory.Create(id);
    view.Object().SetAsLastSibling();
    return view;
}

void UIPopupManager::Follow(UIPopupView& view) {
    // Spent handlers are dropped here and not as they fire, since erasing one then would destroy a
    // subscription still in use.
    handlers.remove_if([](const Engine::Subscription& handler) { return !handler.IsConnected(); });
    Once(view.OnShow(), &UIPopupManager::OnPopupShow);
    Once(view.OnHide(), &UIPopupManager::OnPopupHide);
}

void UIPopupManager::Once(const Engine::Event<UIPopupView&>& event, void (UIPopupManager::*handler)(UIPopupView&)) {
    // A list never moves its elements, so the reference captured below stays valid while other
    // handlers come and go.
    Engine::Subscription& subscription = handlers.emplace_back();
    subscription = event.Subscribe([this, handler, &subscription](UIPopupView& view) {
        subscription.Disconnect();
        (this->*handler)(view);
    });
}

void UIPopupManager::OnPopupShow(UIPopupView& view) {
    activePopups.emplace_back(view);
    popupShow.Raise(view);
}

void UIPopupManager::OnPopupHide(UIPopupView& view) {
    // Every entry: a view that was queued twice is listed twice, but hides once.
    std::erase_if(activePopups, [&view](const auto& active) { return !active || active.Get() == &view; });
    popupHide.Raise(view);
}

} // namespace Tolva::Screens
