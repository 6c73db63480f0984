#pragma once

#include "engine/runtime/Event.h"

#include <functional>
#include <string>
#include <variant>

namespace Tolva::Sdk {

struct ButtonOption {
    std::function<void()> press;
};

struct SwitchOption {
    std::function<bool()> get;
    std::function<void(bool)> set;
};

/// Read-only when `set` is empty. `set` refuses a value by throwing.
struct NumberOption {
    std::function<int()> get;
    std::function<void(int)> set;
};

/// A read-only text.
struct TextOption {
    std::function<std::string()> get;
};

/// One row of the panel. Its getter is asked on every refresh, so the row always shows the live value.
struct Option {
    using Control = std::variant<ButtonOption, SwitchOption, NumberOption, TextOption>;

    std::string label;
    std::string category;
    Control control;
    int sortPriority = 0; ///< Lower comes first within the category; equals keep the order in which they were added.
};

/// The testers' options panel: rows grouped by category. Main thread only.
class IOptionsPanel {
public:
    virtual ~IOptionsPanel() = default;

    /// Lets the panel be opened. Options may be added before it.
    virtual void Initialize() = 0;
    /// While the panel is not available it is closed, and its handle is gone.
    virtual void SetAvailable(bool available) = 0;

    /// Raised with true when the panel opens, with false when it closes.
    virtual const Engine::Event<bool>& VisibilityChanged() const = 0;

    /// The row stays for as long as the returned subscription is kept, so it never outlives what it calls.
    [[nodiscard]] virtual Engine::Subscription AddOption(Option option) = 0;

    /// Adds a line to the system information, under the heading.
    [[nodiscard]] virtual Engine::Subscription AddSystemInfo(std::string heading, std::string label,
                                                             std::function<std::string()> value) = 0;
};

} // namespace Tolva::Sdk
