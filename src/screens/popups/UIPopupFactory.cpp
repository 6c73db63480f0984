/*
 * Finds popups by id in a map of resolvers, so that Create need not know whether a view is new or
 * cached. Binding an id again replaces its resolver.
 */
#include "screens/popups/UIPopupFactory.h"

#include "engine/scene/Handle.h"
#include "screens/popups/UIPopupView.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace Tolva::Screens {

void UIPopupFactoryImpl::BindTransient(UIPopup id, Maker make) {
    resolvers[id] = [make = std::move(make)] { return &make(); };
}

void UIPopupFactoryImpl::BindCached(UIPopup id, Maker make) {
    // The lambda keeps the view in its own state, hence mutable. The optional stays filled after
    // the view is destroyed, so it is not made again and Create throws.
    resolvers[id] = [make = std::move(make), view = std::optional<Engine::Handle<UIPopupView>>()]() mutable {
        if (!view) {
            view.emplace(make());
        }
        return view->Get();
    };
}

UIPopupView& UIPopupFactoryImpl::Create(UIPopup id) {
    const auto resolver = resolvers.find(id);
    if (resolver == resolvers.end()) {
        throw std::logic_error("No implementation for " + Name(id));
    }
    UIPopupView* view = resolver->second();
    if (view == nullptr || view->IsDestroyed()) {
        throw std::runtime_error("Failed to resolve popup with id: " + Name(id));
    }
    return *view;
}

} // namespace Tolva::Screens
