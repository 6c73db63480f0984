/*
 * Reads the theme's JSON and font when constructed, then makes sprites on demand by writing a
 * tone's colours into an SVG. The newest Theme becomes the current one and remembers the one
 * before it, so themes must be destroyed in the reverse order of their making. The asset files
 * must outlive the theme, as GetSprite goes on reading from them.
 */
#include "engine/ui/kit/Theme.h"

#include "engine/assets/AssetFiles.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Json.h"
#include "engine/ui/text/Font.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Tolva::Engine {
namespace {

// In the order of Tone's enumerators, because the position here is also the index into `tones`.
constexpr std::array TONE_NAMES{"blue", "green", "gold", "violet", "red", "cream", "grey"};

Theme* current = nullptr;

void ReplaceColor(std::string& svg, std::string_view placeholder, Color color) {
    const Color32 bytes = Color32::From(color);
    const std::string hex = fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
    // The search resumes where the hex was written, which holds no brace and so cannot match
    // again.
    for (std::size_t at = svg.find(placeholder); at != std::string::npos; at = svg.find(placeholder, at)) {
        svg.replace(at, placeholder.size(), hex);
    }
}

} // namespace

Theme::Theme(const AssetFiles& assets, const Localization& localization) : assets(assets), localization(localization) {
    const Json theme = assets.ReadJson("ui/theme.json");
    font = std::make_shared<Font>(assets.Read(theme.at("font").get<std::string>()));
    theme.at("referenceResolution").get_to(referenceResolution);
    theme.at("smallestTarget").get_to(smallestTarget);
    theme.at("borders").get_to(borders);

    const Json& colors = theme.at("colors");
    palette = {.ink = colors.at("ink").get<Color>(),
               .muted = colors.at("muted").get<Color>(),
               .faint = colors.at("faint").get<Color>(),
               .veil = colors.at("veil").get<Color>(),
               .well = colors.at("well").get<Color>(),
               .link = colors.at("link").get<Color>()};
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const Json& tone = theme.at("tones").at(TONE_NAMES.at(i));
        tones.at(i) = {tone.at("top").get<Color>(), tone.at("bottom").get<Color>(), tone.at("lip").get<Color>()};
    }
    // Comes last, so that a constructor that throws leaves the earlier theme current.
    previous = std::exchange(current, this);
}

Theme::~Theme() {
    current = previous;
}

Theme& Theme::Current() {
    if (current == nullptr) {
        throw std::logic_error("there is no theme outside a running application");
    }
    return *current;
}

const std::shared_ptr<const Sprite>& Theme::GetSprite(std::string_view name, Tone tone) {
    // The map's nodes do not move, so the returned reference outlasts later insertions. If reading
    // throws, the entry stays null and the next call tries again.
    auto& kept = sprites[{std::string(name), tone}];
    if (!kept) {
        std::string svg = assets.Read(fmt::format("ui/{}.svg", name));
        ReplaceColor(svg, "{top}", ColorsOf(tone).top);
        ReplaceColor(svg, "{bottom}", ColorsOf(tone).bottom);
        ReplaceColor(svg, "{lip}", ColorsOf(tone).lip);
        auto sprite = std::make_shared<Sprite>(Svg(std::move(svg)));
        if (const auto border = borders.find(std::string(name)); border != borders.end()) {
            sprite->SetBorder(border->second);
        }
        kept = std::move(sprite);
    }
    return kept;
}

} // namespace Tolva::Engine
