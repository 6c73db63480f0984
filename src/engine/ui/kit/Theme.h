#pragma once

#include "engine/runtime/Math.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Tolva::Engine {

class AssetFiles;
class Font;
class Localization;
class Sprite;

/// The colours that a button, a title or a panel comes in.
enum class Tone { Blue, Green, Gold, Violet, Red, Cream, Grey };

struct ToneColors {
    Color top;
    Color bottom;
    Color lip;
};

struct Palette {
    Color ink;   ///< Text on cream.
    Color muted; ///< Lesser text on cream.
    Color faint; ///< Lesser text on the veil.
    Color veil;
    Color well; ///< What is sunk into a panel.
    Color link;
};

/// The kit's font, colours and art, from assets/ui/. The running application owns the one theme.
class Theme {
public:
    /// Throws std::runtime_error when the theme or its font cannot be read.
    Theme(const AssetFiles& assets, const Localization& localization);
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;
    ~Theme();

    /// Throws std::logic_error when no application is running.
    static Theme& Current();

    const std::shared_ptr<const Font>& GetFont() const { return font; }
    const Localization& Strings() const { return localization; }
    const Palette& Colors() const { return palette; }
    const ToneColors& ColorsOf(Tone tone) const { return tones.at(static_cast<std::size_t>(tone)); }
    glm::vec2 ReferenceResolution() const { return referenceResolution; }
    /// In canvas units: nothing to tap is smaller.
    float SmallestTarget() const { return smallestTarget; }

    /// assets/ui/<name>.svg, loaded once, with "{top}", "{bottom}" and "{lip}" in it standing for the tone's colours.
    const std::shared_ptr<const Sprite>& GetSprite(std::string_view name, Tone tone);

private:
    const AssetFiles& assets;
    const Localization& localization;
    std::shared_ptr<const Font> font;
    Palette palette;
    std::array<ToneColors, static_cast<std::size_t>(Tone::Grey) + 1> tones;
    glm::vec2 referenceResolution{0};
    float smallestTarget = 0;
    std::map<std::string, glm::vec4> borders;
    std::map<std::pair<std::string, Tone>, std::shared_ptr<const Sprite>> sprites;
    Theme* previous = nullptr;
};

} // namespace Tolva::Engine
