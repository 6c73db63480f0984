#include "engine/ui/text/Font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tolva::Engine {
namespace {

constexpr int MEASURING_SIZE = 256;
constexpr float POINTS_PER_INCH = 72;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// One count on the library's initialisation.
struct Library {
    Library() {
        if (TTF_Init() != 0) {
            throw std::runtime_error(fmt::format("Cannot start the text renderer: {}", TTF_GetError()));
        }
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

Face Open(const std::string& file) {
    Face face(TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, MEASURING_SIZE),
              &TTF_CloseFont);
    if (!face) {
        throw std::runtime_error(fmt::format("Cannot read the font: {}", TTF_GetError()));
    }
    // Hinting would make the drawn widths drift from the measured ones.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

/// A face that draws. Changing its size or outline empties its glyph cache, so it is changed only when it must be.
struct Pen {
    void Set(float newSize, int newOutline) {
        if (std::exchange(outline, newOutline) != newOutline) {
            TTF_SetFontOutline(face.get(), outline);
        }
        if (std::exchange(size, newSize) != newSize) {
            // One point at that many dots an inch: a size finer than whole pixels.
            const auto dpi = static_cast<unsigned>(std::max(1.0f, size) * POINTS_PER_INCH);
            TTF_SetFontSizeDPI(face.get(), 1, dpi, dpi);
        }
    }

    Face face;
    float size = MEASURING_SIZE;
    int outline = 0;
};

} // namespace

struct Font::Faces {
    explicit Faces(std::string contents) : file(std::move(contents)) {}

    Library library;
    std::string file; // The faces read from it for as long as they are open.
    Face ruler = Open(file);
    Pen fill{Open(file)};
    Pen stroke{Open(file)};
};

Font::Font(std::string fileContents) : faces(std::make_unique<Faces>(std::move(fileContents))) {}

Font::~Font() = default;

float Font::Width(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(faces->ruler.get(), text.c_str(), &width, nullptr);
    return static_cast<float>(width) / MEASURING_SIZE;
}

TextCoverage Font::Render(const std::string& text, float size, int outline) const {
    faces->fill.Set(size, 0);
    Pen& pen = outline > 0 ? faces->stroke : faces->fill;
    pen.Set(size, outline);

    // A "shaded" surface of white on black holds the coverage as its palette index.
    const Surface surface(TTF_RenderUTF8_Shaded(pen.face.get(), text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}),
                          &SDL_FreeSurface);
    if (!surface) {
        return {};
    }

    TextCoverage coverage{surface->w, surface->h, outline, TTF_FontAscent(faces->fill.face.get()) + outline, {}};
    coverage.alpha.reserve(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
        coverage.alpha.insert(coverage.alpha.end(), row, row + surface->w);
    }
    return coverage;
}

} // namespace Tolva::Engine
