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

/// A screen so crowded that the scenery would have to shrink further than this, against its covering size, keeps the
/// title clear and lets the scenery reach behind the board instead.
constexpr float SMALLEST_SHARE = 0.1f;

} // namespace

BackgroundView::Placement BackgroundView::Place(glm::vec2 pixels) const {
    const glm::vec2 picture = background->picture->Size();
    const float cover = std::max(pixels.x / picture.x, pixels.y / (picture.y - background->spareHeight));
    const glm::vec2 roomEdges = room * pixels.y;
    const glm::vec2 detail = background->detail;
    float scale = cover;
    if (detail.y > detail.x) {
        // A pixel short, so that rounding the top to whole pixels still leaves the scenery inside.
        scale = std::clamp((roomEdges.y - roomEdges.x - 1) / (detail.y - detail.x), cover * SMALLEST_SHARE, cover);
    }
    // Hung from the top edge where it can be; otherwise as near to it as the room allows. Where even the smallest
    // scenery cannot fit, the title keeps its sky.
    const float lowest = std::ceil(roomEdges.x - detail.x * scale);
    const float highest = std::floor(roomEdges.y - detail.y * scale);
    return {scale, lowest <= highest ? std::clamp(0.0f, lowest, highest) : lowest};
}

void BackgroundView::Submit(Engine::DrawQueue& queue, const Engine::Camera& camera) {
    const glm::ivec2 size = glm::max(GetWorld().GetScreen().DrawingSize(), 1);
    const float scale = Place(size).scale;
    const auto isCurrent = [&] { return raster.size == size && raster.scale == scale; };
    if (!isCurrent() && queue.MayStall()) {
        raster = Rasterise(*background, size, scale);
    } else if (!isCurrent() && !isRasterising) {
        Tasks().Start(RasteriseOnWorker(size, scale));
    }

    const glm::vec2 screenSize = camera.PixelSize();
    const Placement placement = Place(screenSize);
    list.Clear();
    if (!isCurrent()) {
        // Under what there is of an earlier raster, which may not reach as far.
        const Strip sketch{background->sketch, {{0, 0}, background->picture->Size()}};
        AddPicture({&sketch, 1}, screenSize, placement, true);
    }
    // Only a raster of the whole width can repeat.
    const bool isWhole = !raster.strips.empty() && raster.strips.front().part.min.x <= 0;
    AddPicture(raster.strips, screenSize, placement, isCurrent() || isWhole);
    AddParts(screenSize, placement);
    queue.Add(Engine::DrawQueue::ListEntry{.list = &list, .sortingOrder = BEHIND_EVERYTHING, .isInPixels = true});
}

void BackgroundView::AddPicture(std::span<const Strip> strips, glm::vec2 screenSize, const Placement& placement,
                                bool repeats) {
    if (strips.empty()) {
        return;
    }
    const float scale = placement.scale;
    const Engine::Box2 across = strips.front().part;
    const float width = (across.max.x - across.min.x) * scale;
    const float middle = screenSize.x / 2 + ((across.min.x + across.max.x) - background->picture->Size().x) / 2 * scale;
    const auto rowOnScreen = [&](float unit) { return screenSize.y - (placement.top + unit * scale); };
    const int copies = repeats ? static_cast<int>(std::ceil(std::max(0.0f, screenSize.x - width) / 2 / width)) : 0;
    for (int copy = -copies; copy <= copies; ++copy) {
        const float left = std::round(middle - width / 2) + static_cast<float>(copy) * width;
        // Every other copy mirrored, so that each meets the next along the same edge.
        const glm::vec2 u = copy % 2 == 0 ? glm::vec2(0, 1) : glm::vec2(1, 0);
        const auto add = [&](const Strip& strip, float top, float bottom, glm::vec2 v) {
            list.SetTexture(strip.texture);
            list.AddRect({{left, bottom}, {left + width, top}}, {}, {{u.x, v.x}, {u.y, v.y}});
        };
        for (const Strip& strip : strips) {
            add(strip, rowOnScreen(strip.part.min.y), rowOnScreen(strip.part.max.y), {0, 1});
        }
        // The sky goes on above the picture and the ground below it, each as its edge row.
        const Strip& first = strips.front();
        const Strip& last = strips.back();
        const float skyRow = 0.5f / static_cast<float>(first.texture->Size().y);
        const float groundRow = 1 - 0.5f / static_cast<float>(last.texture->Size().y);
        if (rowOnScreen(first.part.min.y) < screenSize.y) {
            add(first, screenSize.y, rowOnScreen(first.part.min.y), glm::vec2(skyRow));
        }
        if (rowOnScreen(last.part.max.y) > 0) {
            add(last, rowOnScreen(last.part.max.y), 0, glm::vec2(groundRow));
        }
    }
}

void BackgroundView::AddParts(glm::vec2 screenSize, const Placement& placement) {
    const glm::vec3 topMiddle(screenSize.x / 2, screenSize.y - placement.top, 0);
    const glm::mat4 toPixels = glm::scale(glm::translate(glm::mat4(1), topMiddle), glm::vec3(placement.scale)) *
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

BackgroundView::Raster BackgroundView::Rasterise(const BackgroundTemplate& background, glm::ivec2 size, float scale) {
    const glm::vec2 picture = background.picture->Size();
    // What shows of a picture wider than the screen, or all of one that repeats across it.
    const int columns = std::max(1, std::min(size.x, static_cast<int>(picture.x * scale)));
    const float left = (picture.x - static_cast<float>(columns) / scale) / 2;
    const int rows = std::max(1, static_cast<int>(picture.y * scale));
    Raster raster{size, scale};
    for (int top = 0; top < rows; top += STRIP_ROWS) {
        const glm::ivec2 stripSize(columns, std::min(STRIP_ROWS, rows - top));
        const glm::vec2 origin(left, static_cast<float>(top) / scale);
        const Engine::Box2 part{origin, origin + glm::vec2(stripSize) / scale};
        Engine::Bitmap pixels = background.picture->Rasterise(stripSize, part.min, part.max - part.min);
        // Rounding can leave a border pixel a shade short of opaque, and the whole strip would then be blended.
        for (Engine::Color32& pixel : pixels.Pixels()) {
            pixel.a = 255;
        }
        raster.strips.push_back({std::make_shared<const Engine::Texture>(
                                     std::move(pixels), Engine::Sampling{Engine::TextureFilter::Nearest},
                                     Engine::PixelLifetime::UntilUploaded),
                                 part});
    }
    for (const BackgroundTemplate::Part& moving : background.parts) {
        const glm::ivec2 partPixels(glm::ceil(moving.size * scale));
        raster.parts.push_back(std::make_shared<const Engine::Texture>(
            moving.image->Rasterise(partPixels), Engine::Sampling{}, Engine::PixelLifetime::UntilUploaded));
    }
    return raster;
}

Engine::Task<> BackgroundView::RasteriseOnWorker(glm::ivec2 size, float scale) {
    isRasterising = true; // It stays set after a failure, which would only come again.
    auto work =
        Engine::RunOnWorker([background = background, size, scale] { return Rasterise(*background, size, scale); });
    raster = co_await work;
    isRasterising = false;
}

} // namespace Tolva::Gameplay
