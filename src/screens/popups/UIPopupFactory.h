#pragma once

#include "screens/popups/UIPopup.h"

#include <functional>
#include <map>

namespace Tolva::Screens {

class UIPopupView;

class UIPopupFactory {
public:
    virtual ~UIPopupFactory() = default;

    /// A hidden new view, or the one instance of a cached popup as it is.
    virtual UIPopupView& Create(UIPopup id) = 0;
};

/// Makes popups by the functions that the installer has bound to their ids.
class UIPopupFactoryImpl final : public UIPopupFactory {
public:
    /// Builds the popup's template and gives it its services. The object stays inactive until it is shown.
    using Maker = std::function<UIPopupView&()>;

    /// A new view for every creation; it destroys itself when it has been hidden.
    void BindTransient(UIPopup id, Maker make);
    /// One view, made at its first creation.
    void BindCached(UIPopup id, Maker make);

    /// Throws std::logic_error for an id that is not bound, and std::runtime_error when the view has been destroyed.
    UIPopupView& Create(UIPopup id) override;

private:
    std::map<UIPopup, std::function<UIPopupView*()>> resolvers;
};

} // namespace Tolva::Screens
