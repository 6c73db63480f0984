#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tolva::Engine {
class Sprite;
}

namespace Tolva::Sdk {

/// What one demo ad shows. The texts are keys of the string tables.
struct DemoAd {
    std::shared_ptr<const Engine::Sprite> picture; ///< 16:9 on a fullscreen ad, square on a banner.
    std::string headline;
    std::string text;
    /// Shown in a row over a fullscreen ad's picture; there is room for three.
    std::vector<std::shared_ptr<const Engine::Sprite>> exhibits;
};

} // namespace Tolva::Sdk
