#include "gameplay/board/ground/BackgroundView.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Svg.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Tolva::Gameplay {
namespace {

constexpr int BEHIND_EVERYTHING = -100;
/// In one piece the picture would be in memory twice while it is made, and leave holes that little else can fill.
constexpr int STRIP_ROWS = 256;

float PixelsPerUnit(const BackgroundTemplate& background, glm::vec2 pixels) {
    const glm::vec2 scale = pixels / (background.picture->Size() - glm::vec2(0, background.spareHeight));
    return std::max(scale.x, scale.y);
}

/// In the picture's units, from its top left.
Engine::Box2 VisiblePart(const BackgroundTemplate& background, glm::vec2 pixels, float slide) {
    const glm::vec2 size = pixels / PixelsPerUnit(background, pixels);
    const glm::vec2 origin((background.picture->Size().x - size.x) / 2, slide);
    return {origin, origin + size};
}

} // namespace

void BackgroundView::Submit(Engine::DrawQueue& queue, const Engine::Camera& camera) {
    const glm::ivec2 size = glm::max(GetWorld().GetScreen().DrawingSize(), 1);
    if (raster.size != size && queue.MayStall()) {
        raster = Rasterise(*background, size);
    } else if (raster.size != size && !isRasterising) {
        Tasks().Start(RasteriseOnWorker(size));
    }

    const glm::vec2 screenSize = camera.PixelSize();
    const float slide = Slide(size);
    list.Clear();
    if (raster.size == size) {
        const auto heightOf = [&](int row) { return screenSize.y * float(size.y - row) / float(size.y); };
        int top = -static_cast<int>(std::lround(slide * PixelsPerUnit(*background, size)));
        for (const std::shared_ptr<const Engine::Texture>& strip : raster.strips) {
            list.SetTexture(strip);
            list.AddRect({{0, heightOf(top + strip->Size().y)}, {screenSize.x, heightOf(top)}}, {});
            top += strip->Size().y;
        }
    } else {
        const Engine::Box2 part = VisiblePart(*background, screenSize, slide);
        const glm::vec2 whole = background->picture->Size();
        list.SetTexture(background->sketch);
        list.AddRect({{0, 0}, screenSize}, {}, {part.min / whole, part.max / whole});
    }
    AddParts(screenSize, slide);
    queue.Add(Engine::DrawQueue::ListEntry{.list = &list, .sortingOrder = BEHIND_EVERYTHING, .isInPixels = true});
}

float BackgroundView::Slide(glm::vec2 pixels) const {
    const float scale = PixelsPerUnit(*background, pixels);
    const float wanted = background->horizon * scale - lowestHorizon * pixels.y;
    return std::floor(std::clamp(wanted, 0.0f, background->spareHeight * scale)) / scale;
}

void BackgroundView::AddParts(glm::vec2 screenSize, float slide) {
    const float scale = PixelsPerUnit(*background, screenSize);
    const glm::vec3 topMiddle(screenSize.x / 2, screenSize.y + slide * scale, 0);
    const glm::mat4 toPixels = glm::scale(glm::translate(glm::mat4(1), topMiddle), glm::vec3(scale)) *
                               glm::inverse(GetTransform().LocalToWorld());
    for (std::size_t i = 0; i < raster.parts.size(); ++i) {
        const BackgroundTemplate::Part& part = background->parts[i];
        const glm::mat4 boneToPixels = toPixels * bones.at(i)->LocalToWorld();
        const auto corner = [&](float x, float y) {
            return glm::vec3(boneToPixels * glm::vec4(part.offset + part.size * glm::vec2(x, y) / 2.0f, 0, 1));
        };
        list.SetTexture(raster.parts[i]);
        list.AddQuad({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}, {});
    }
}

BackgroundView::Raster BackgroundView::Rasterise(const BackgroundTemplate& background, glm::ivec2 size) {
    const float scale = PixelsPerUnit(background, size);
    const int rows = size.y + static_cast<int>(background.spareHeight * scale);
    Raster raster{size};
    for (int top = 0; top < rows; top += STRIP_ROWS) {
        const glm::ivec2 stripSize(size.x, std::min(STRIP_ROWS, rows - top));
        const glm::vec2 origin = VisiblePart(background, size, static_cast<float>(top) / scale).min;
        Engine::Bitmap pixels = background.picture->Rasterise(stripSize, origin, glm::vec2(stripSize) / scale);
        // Rounding can leave a border pixel a shade short of opaque, and the whole strip would then be blended.
        for (Engine::Color32& pixel : pixels.Pixels()) {
            pixel.a = 255;
        }
        raster.strips.push_back(std::make_shared<const Engine::Texture>(
            std::move(pixels), Engine::Sampling{Engine::TextureFilter::Nearest}, Engine::PixelLifetime::UntilUploaded));
    }
    for (const BackgroundTemplate::Part& moving : background.parts) {
        const glm::ivec2 partPixels(glm::ceil(moving.size * scale));
        raster.parts.push_back(std::make_shared<const Engine::Texture>(
            moving.image->Rasterise(partPixels), Engine::Sampling{}, Engine::PixelLifetime::UntilUploaded));
    }
    return raster;
}

Engine::Task<> BackgroundView::RasteriseOnWorker(glm::ivec2 size) {
    isRasterising = true; // It stays set after a failure, which would only come again.
    auto work = Engine::RunOnWorker([background = background, size] { return Rasterise(*background, size); });
    raster = co_await work;
    isRasterising = false;
}

} // namespace Tolva::Gameplay
