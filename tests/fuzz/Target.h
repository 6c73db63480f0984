#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Tests::Fuzz {

/// One way in for text that the game did not write, with a running game behind it. Only one may live at a time.
class Target {
public:
    virtual ~Target() = default;

    /// Sound inputs for the search to start from.
    virtual std::vector<std::string> Seeds() = 0;
    /// The game may take the input or refuse it. Throws when it does something else.
    virtual void Run(std::string_view input) = 0;
};

/// "saved-state", "level-line", "remote-values" or "deep-link". Throws std::invalid_argument for another name.
std::unique_ptr<Target> MakeTarget(std::string_view name);

} // namespace Tolva::Tests::Fuzz
