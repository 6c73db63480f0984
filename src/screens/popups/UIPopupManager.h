#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Handle.h"
#include "screens/popups/UIPopupView.h"

#include <deque>
#include <list>
#include <vector>

namespace Tolva::Screens {

class UIPopupFactory;

/// Creates popups by id, knows which are shown, and holds those that wait for their turn.
///
/// Each creation or enqueueing follows the view through its next show and its next hide, and no further.
class UIPopupManager {
public:
    enum class QueueType {
        Single = 0, ///< Shown only by a pass that finds it at the head of the queue.
        Chain = 1,  ///< Shown as soon as the popup before it has hidden.
    };

    explicit UIPopupManager(UIPopupFactory& popupFactory) : popupFactory(popupFactory) {}

    /// Puts the popup on top of the others. To configure it first, pass false and call its `Show`.
    UIPopupView& Create(UIPopup id, bool show);
    /// Null when the view, which has been created all the same, is not a T.
    template <typename T>
    T* Create(UIPopup id, bool show) {
        return dynamic_cast<T*>(&Create(id, show));
    }

    /// Creates the popup hidden; a pass of the queue shows it.
    UIPopupView& EnqueuePopup(UIPopup id, QueueType type);
    template <typename T>
    T* EnqueuePopup(UIPopup id, QueueType type) {
        return dynamic_cast<T*>(&EnqueuePopup(id, type));
    }
    /// Only appends the view to the queue.
    void EnqueuePopup(UIPopupView& view, QueueType type);

    /// One pass: the head of the queue and the Chain popups behind it, each after the one before has hidden.
    Engine::Task<> DequeuePopupAsync();

    bool IsPopupActive(UIPopup id) const;
    bool IsAnyPopupActive() const { return !ActivePopups().empty(); }
    /// In the order in which they were shown.
    std::vector<UIPopup> ActivePopups() const;

    const Engine::Event<UIPopupView&>& PopupShow() const { return popupShow; }
    const Engine::Event<UIPopupView&>& PopupHide() const { return popupHide; }

private:
    struct QueueItem {
        Engine::Handle<UIPopupView> popupView;
        QueueType queueType;
    };

    UIPopupView& MakeOnTop(UIPopup id);
    void Follow(UIPopupView& view);
    void Once(const Engine::Event<UIPopupView&>& event, void (UIPopupManager::*handler)(UIPopupView&));
    void OnPopupShow(UIPopupView& view);
    void OnPopupHide(UIPopupView& view);

    UIPopupFactory& popupFactory;
    std::deque<QueueItem> popupViewsQueue;
    std::vector<Engine::Handle<UIPopupView>> activePopups;
    Engine::Event<UIPopupView&> popupShow;
    Engine::Event<UIPopupView&> popupHide;
    std::list<Engine::Subscription> handlers;
};

using QueueType = UIPopupManager::QueueType;

} // namespace Tolva::Screens
