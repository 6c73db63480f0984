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
/// How far, in the picture's units, its edge fades into the plain rows that go on beside it.
constexpr float BLEND_UNITS = 80;
/// Across a strip's sides, whose columns are its left edge, its commonest colour twice and its right edge: the middles
/// of the left edge's texel and of the commonest colour's first.
constexpr float SIDES_LEFT = 0.125f;
constexpr float SIDES_COMMON = 0.375f;
constexpr float SIDES_RIGHT = 1 - SIDES_LEFT;
/// How far the patch of sky under the caption fades out around it, against the caption's height.
constexpr float PATCH_FEATHER = 0.5f;

/// Each row's commonest colour, taken as the middle of each channel, between the row's two edge pixels. Anything that
/// stands at the edge is then not drawn out into a streak.
Engine::Bitmap Sides(const Engine::Bitmap& strip) {
    Engine::Bitmap sides({4, strip.Height()});
    std::vector<std::uint8_t> channel(static_cast<std::size_t>(strip.Width()));
    const auto middle = [&] {
        const auto half = channel.begin() + static_cast<std::ptrdiff_t>(channel.size() / 2);
        std::nth_element(channel.begin(), half, channel.end());
        return *half;
    };
    for (int y = 0; y < strip.Height(); ++y) {
        Engine::Color32 common{0, 0, 0, 255};
        for (std::uint8_t Engine::Color32::*part : {&Engine::Color32::r, &Engine::Color32::g, &Engine::Color32::b}) {
            for (int x = 0; x < strip.Width(); ++x) {
                channel[static_cast<std::size_t>(x)] = strip.At(x, y).*part;
            }
            common.*part = middle();
        }
        sides.At(0, y) = strip.At(0, y);
        sides.At(1, y) = common;
        sides.At(2, y) = common;
        sides.At(3, y) = strip.At(strip.Width() - 1, y);
    }
    return sides;
}

} // namespace

BackgroundView::Placement BackgroundView::Place(glm::vec2 pixels) const {
    const glm::vec2 picture = background->picture->Size();
    const float cover = std::max(pixels.x / picture.x, pixels.y / (picture.y - background->spareHeight));
    const glm::vec2 detail = background->detail;
    if (detail.y <= detail.x) {
        return {cover, 0, 1};
    }
    // Hung from the top edge where it can be; otherwise as near to it as the room allows. A pixel short, so that
    // rounding the top to whole pixels still leaves the scenery inside.
    const float lifted = room.bottom * pixels.y;
    const auto fitBelow = [&](float share) { return (lifted - share * pixels.y - 1) / (detail.y - detail.x); };
    const auto place = [&](float scale, float share) {
        const float lowest = std::ceil(share * pixels.y - detail.x * scale);
        const float highest = std::floor(lifted - detail.y * scale);
        return Placement{scale, std::clamp(0.0f, lowest, std::max(lowest, highest)), scale / cover};
    };
    if (fitBelow(room.top) >= cover) {
        return place(cover, room.top);
    }
    const float smallest = cover * SMALLEST_SHARE;
    if (const float scale = fitBelow(room.captionBottom); scale >= smallest) {
        return place(std::min(scale, cover), room.captionBottom);
    }
    // No room beside the caption even for the smallest scenery: the caption gives way, never a lifted ring.
    return {smallest, std::floor(lifted - detail.y * smallest), SMALLEST_SHARE};
}

BackgroundView::Shown BackgroundView::Showing(glm::vec2 pixels) const {
    // The sketch and the raster lie one over the other, as one copy.
    const bool hasPicture = background->sketch != nullptr || !raster.strips.empty();
    return {hasPicture ? 1 : 0, Place(pixels).share};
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
    const Strip sketch{background->sketch, {{0, 0}, background->picture->Size()}};
    if (!isCurrent()) {
        // Under what there is of an earlier raster, which may not reach as far.
        AddPicture({&sketch, 1}, screenSize, placement, true);
    }
    // Only a raster of the whole width has the edge columns that go on to either side.
    const bool isWhole = !raster.strips.empty() && raster.strips.front().sides != nullptr;
    AddPicture(raster.strips, screenSize, placement, isCurrent() || isWhole);
    AddParts(screenSize, placement);
    // Any raster has the sky's colour at the same row of the picture.
    AddCaptionPatch(raster.strips.empty() ? std::span<const Strip>(&sketch, 1) : raster.strips, screenSize, placement);
    queue.Add(Engine::DrawQueue::ListEntry{.list = &list, .sortingOrder = BEHIND_EVERYTHING, .isInPixels = true});
}

void BackgroundView::AddPicture(std::span<const Strip> strips, glm::vec2 screenSize, const Placement& placement,
                                bool extends) {
    if (strips.empty()) {
        return;
    }
    const float scale = placement.scale;
    const Engine::Box2 across = strips.front().part;
    const float width = (across.max.x - across.min.x) * scale;
    const float middle = screenSize.x / 2 + ((across.min.x + across.max.x) - background->picture->Size().x) / 2 * scale;
    const float left = std::round(middle - width / 2);
    const float right = left + width;
    const auto rowOnScreen = [&](float unit) { return screenSize.y - (placement.top + unit * scale); };
    const auto side = [&](float from, float to, glm::vec2 u, float top, float bottom, glm::vec2 v) {
        if (to > from) {
            list.AddRect({{from, bottom}, {to, top}}, {}, {{u.x, v.x}, {u.y, v.y}});
        }
    };
    // Each band of rows goes on to either side, where the picture is narrower than the screen.
    const auto add = [&](const Strip& strip, float top, float bottom, glm::vec2 v) {
        list.SetTexture(strip.texture);
        list.AddRect({{left, bottom}, {right, top}}, {}, {{0, v.x}, {1, v.y}});
        if (!extends) {
            return;
        }
        if (strip.sides == nullptr) {
            const float edge = 0.5f / static_cast<float>(strip.texture->Size().x);
            side(0, left, {edge, edge}, top, bottom, v);
            side(right, screenSize.x, {1 - edge, 1 - edge}, top, bottom, v);
            return;
        }
        // The picture's edge fades into each row's commonest colour, which goes on to the screen's edge.
        list.SetTexture(strip.sides);
        const float blend = BLEND_UNITS * scale;
        side(std::max(0.0f, left - blend), left, {SIDES_COMMON, SIDES_LEFT}, top, bottom, v);
        side(0, left - blend, glm::vec2(SIDES_COMMON), top, bottom, v);
        side(right, std::min(screenSize.x, right + blend), {SIDES_RIGHT, 1 - SIDES_COMMON}, top, bottom, v);
        side(right + blend, screenSize.x, glm::vec2(1 - SIDES_COMMON), top, bottom, v);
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

void BackgroundView::AddCaptionPatch(std::span<const Strip> strips, glm::vec2 screenSize, const Placement& placement) {
    const glm::vec2 detail = background->detail;
    const glm::vec2 caption = glm::vec2(room.captionTop, room.captionBottom) * screenSize.y;
    const float bandTop = placement.top + detail.x * placement.scale;
    const float bandBottom = placement.top + detail.y * placement.scale;
    if (!isCaptionShown || room.captionRight <= room.captionLeft || caption.y <= caption.x || detail.y <= detail.x ||
        bandTop >= caption.y || bandBottom <= caption.x || strips.empty() || strips.front().texture == nullptr) {
        return;
    }
    // Above the scenery's band there is only sky. Each row of the patch is the sky at its own height, the band's rows
    // the last of it, and the rows above the picture its top row, as the sky goes on there.
    const float skyRow = std::max(0.0f, detail.x - 1);
    const auto last = std::ranges::find_if(strips, [&](const Strip& each) { return each.part.max.y > skyRow; });
    const Strip& lastSky = last == strips.end() ? strips.back() : *last;
    const auto rowOnScreen = [&](float unit) { return placement.top + unit * placement.scale; };

    // Opaque over the caption, fading out around it. Rows are counted down from the screen's top until the quads,
    // whose positions are from its foot.
    const float feather = PATCH_FEATHER * (caption.y - caption.x);
    const float xs[] = {room.captionLeft * screenSize.x - feather, room.captionLeft * screenSize.x,
                        room.captionRight * screenSize.x, room.captionRight * screenSize.x + feather};
    const float ys[] = {caption.x - feather, caption.x, caption.y, caption.y + feather};
    const auto opacity = [&](float y) {
        const float in = std::min(y - ys[0], ys[3] - y) / feather;
        return static_cast<std::uint8_t>(std::lround(std::clamp(in, 0.0f, 1.0f) * 255));
    };
    // The rows from `from` to `to` of one strip, whose row v is `v.x + v.y * y`.
    const auto addRows = [&](const Strip& strip, float from, float to, glm::vec2 v) {
        from = std::max(from, ys[0]);
        to = std::min(to, ys[3]);
        if (to <= from) {
            return;
        }
        list.SetTexture(strip.texture);
        const float cuts[] = {from, std::clamp(ys[1], from, to), std::clamp(ys[2], from, to), to};
        for (int band = 0; band < 3; ++band) {
            if (cuts[band + 1] <= cuts[band]) {
                continue;
            }
            for (int column = 0; column < 3; ++column) {
                const auto corner = [&](int x, float y) {
                    const std::uint8_t alpha = x > 0 && x < 3 ? opacity(y) : 0;
                    return Engine::DrawVertex{
                        {xs[x], screenSize.y - y, 0}, {0.5f, v.x + v.y * y}, {255, 255, 255, alpha}};
                };
                list.AddQuad({corner(column, cuts[band + 1]), corner(column + 1, cuts[band + 1]),
                              corner(column + 1, cuts[band]), corner(column, cuts[band])});
            }
        }
    };
    const Strip& first = strips.front();
    const float topRow = 0.5f / static_cast<float>(first.texture->Size().y);
    addRows(first, ys[0], rowOnScreen(first.part.min.y), {topRow, 0});
    for (const Strip& strip : strips) {
        const float from = std::max(strip.part.min.y, first.part.min.y);
        const float to = std::min(strip.part.max.y, skyRow);
        if (to > from && strip.texture != nullptr) {
            const float perPixel = 1 / (placement.scale * (strip.part.max.y - strip.part.min.y));
            addRows(strip, rowOnScreen(from), rowOnScreen(to), {-rowOnScreen(strip.part.min.y) * perPixel, perPixel});
        }
    }
    if (lastSky.texture != nullptr) {
        const float v = (skyRow - lastSky.part.min.y) / (lastSky.part.max.y - lastSky.part.min.y);
        addRows(lastSky, rowOnScreen(std::max(skyRow, first.part.min.y)), ys[3], {std::clamp(v, 0.0f, 1.0f), 0});
    }
}

BackgroundView::Raster BackgroundView::Rasterise(const BackgroundTemplate& background, glm::ivec2 size, float scale) {
    const glm::vec2 picture = background.picture->Size();
    // What shows of a picture wider than the screen, or all of a narrower one.
    const int columns = std::max(1, std::min(size.x, static_cast<int>(picture.x * scale)));
    const float left = (picture.x - static_cast<float>(columns) / scale) / 2;
    const bool isNarrower = picture.x * scale <= static_cast<float>(size.x);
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
        // Only a picture narrower than the screen shows its sides.
        std::shared_ptr<const Engine::Texture> sides;
        if (isNarrower) {
            sides = std::make_shared<const Engine::Texture>(Sides(pixels), Engine::Sampling{},
                                                            Engine::PixelLifetime::UntilUploaded);
        }
        raster.strips.push_back({std::make_shared<const Engine::Texture>(
                                     std::move(pixels), Engine::Sampling{Engine::TextureFilter::Nearest},
                                     Engine::PixelLifetime::UntilUploaded),
                                 part, std::move(sides)});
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
