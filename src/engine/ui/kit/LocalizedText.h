#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <utility>

namespace Tolva::Engine {

class Text;

/// Keeps a label showing a key's text in the selected language.
class LocalizedText final : public Component {
public:
    LocalizedText(Text& label, std::string key) : label(label), key(std::move(key)) {}

    /// Gives the text's "{0}". It is asked anew at every refresh.
    void SetArgument(std::function<std::string()> value) { argument = std::move(value); }
    /// Also runs when it is enabled.
    void Refresh();

private:
    void OnEnable() override { Refresh(); }

    Text& label;
    std::string key;
    std::function<std::string()> argument;
};

} // namespace Tolva::Engine
