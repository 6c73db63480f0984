/*
 * Sizes flow up and places flow down. PreferredSize asks the items, through nested groups and
 * labels, how large they would be within a width, and Arrange then gives each item its cell.
 * RebuildLayout arranges a parent before its children, since a child group divides the size that
 * its parent has just given it. Changes made through the setters or by enabling a group only mark
 * the LayoutSystem dirty, and the work waits for its next flush.
 */
#include "engine/ui/layout/Layouts.h"

#include "engine/scene/World.h"
#include "engine/ui/layout/LayoutSystem.h"
#include "engine/ui/text/Text.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Tolva::Engine {
namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

// A disabled element counts as none, so its object gets the default options.
LayoutElement::Options OptionsOf(const SceneObject& object) {
    const auto* element = object.Find<LayoutElement>();
    return element != nullptr && element->IsEnabled() ? element->GetOptions() : LayoutElement::Options{};
}

// A preferred width also replaces the limit, so that the height is measured at the width the item
// will get: with a limit of 300 and a preferred width of 200, a wrapping label is measured at 200.
// The minimum is applied last and wins over a smaller preferred size.
glm::vec2 AskedSize(const RectTransform& item, float widthLimit) {
    const SceneObject& object = item.Object();
    const LayoutElement::Options options = OptionsOf(object);
    const float limit = options.preferredWidth.value_or(widthLimit);

    glm::vec2 size = item.Size();
    if (const auto* group = object.Find<LayoutGroup>()) {
        size = group->PreferredSize(limit);
    } else if (const auto* text = object.Find<Text>()) {
        size = text->PreferredSize(limit);
    }
    return glm::max(options.minSize,
                    {options.preferredWidth.value_or(size.x), options.preferredHeight.value_or(size.y)});
}

} // namespace

// The group is arranged before the recursion because its children read their new sizes from it. A
// disabled group is passed over, but the walk still goes on below it.
void RebuildLayout(SceneObject& object) {
    if (auto* group = object.Find<LayoutGroup>(); group != nullptr && group->IsEnabled()) {
        group->Arrange();
    }
    for (SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) {
            RebuildLayout(*child);
        }
    }
}

void LayoutElement::SetMinHeight(float value) {
    options.minSize.y = value;
    GetWorld().System<LayoutSystem>().MarkDirty();
}

void LayoutElement::SetPreferredHeight(float value) {
    options.preferredHeight = value;
    GetWorld().System<LayoutSystem>().MarkDirty();
}

void LayoutGroup::OnEnable() {
    GetWorld().Enabled<LayoutGroup>().Add(*this);
    GetWorld().System<LayoutSystem>().MarkDirty();
}

void LayoutGroup::OnDisable() {
    GetWorld().Enabled<LayoutGroup>().Remove(*this);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const SceneObject* child : Object().Children()) {
        auto* rect = child->Find<RectTransform>();
        if (rect != nullptr && child->IsActiveSelf() && !OptionsOf(*child).isIgnored) {
            items.push_back(rect);
        }
    }
    return items;
}

// A cell's position is its lower left corner, while a placement is set by the item's pivot. A cell
// at (10, 20) of size (100, 40) with a pivot of (0.5, 0.5) gives the point (60, 40), from which
// this rect's centre is then taken.
void LayoutGroup::Put(RectTransform& item, const Rect& cell) const {
    const glm::vec2 pivotPoint = cell.position + cell.size * item.Pivot();
    item.Place({.position = pivotPoint - RectTransform::Of(*this).LocalRect().Center(),
                .sizeDelta = cell.size,
                .pivot = item.Pivot()});
}

// Only a fitted axis reports the content; the other keeps the group's present size. The padding
// comes off before the items are measured and is added back after: a limit of 300 with 20 of
// padding in all measures them at 280. The width is capped at the limit, the height is not.
glm::vec2 LinearLayout::PreferredSize(float widthLimit) const {
    const glm::vec2 own = RectTransform::Of(*this).Size();
    if (!options.fitsWidth && !options.fitsHeight) {
        return own;
    }
    // A group that was given no width of its own takes what its parent offers.
    const float width = options.fitsWidth || own.x <= 0 ? widthLimit : own.x;
    const glm::vec2 padding = options.padding.Total();
    const glm::vec2 content = ContentSize(Measure(Items(), width - padding.x)) + padding;
    return {options.fitsWidth ? std::min(content.x, widthLimit) : own.x, options.fitsHeight ? content.y : own.y};
}

void LinearLayout::Arrange() {
    RectTransform& rect = RectTransform::Of(*this);
    const SceneObject* parent = Object().Parent();
    const bool isSizedByParent =
        parent != nullptr && parent->Find<LayoutGroup>() != nullptr && !OptionsOf(Object()).isIgnored;
    // Nobody else sizes an outermost or ignored group, so it sizes itself. This must come before
    // LocalRect is read below.
    if (!isSizedByParent) {
        rect.SetSize(PreferredSize(UNLIMITED));
    }

    const Rect inside = options.padding.Inside(rect.LocalRect());
    const std::vector<RectTransform*> items = Items();
    std::vector<glm::vec2> sizes = Measure(items, inside.size.x);
    const int along = Axis();
    const int across = 1 - along;
    Distribute(items, sizes, inside.size[along]);

    // Offsets run rightwards and downwards from the top left.
    glm::vec2 offset(0);
    // Whatever room is left after Distribute goes partly before the first item: 300 inside, 200 of
    // content and a fraction of 0.5 start the row at 50. Once flexible items have taken the spare
    // length, nothing is left to shift.
    offset[along] = (inside.size[along] - ContentSize(sizes)[along]) * Fraction(options.along);
    for (std::size_t i = 0; i < items.size(); ++i) {
        glm::vec2 size = sizes[i];
        if (options.stretches) {
            size[across] = inside.size[across];
        }
        offset[across] = (inside.size[across] - size[across]) * Fraction(options.across);
        // The offset runs down but y runs up, so the item's height comes off too: a top of 100, an
        // offset of 10 and a height of 30 put the lower edge at 60.
        Put(*items[i], {{inside.Min().x + offset.x, inside.Max().y - offset.y - size.y}, size});
        offset[along] += size[along] + options.spacing;
    }
}

std::vector<glm::vec2> LinearLayout::Measure(const std::vector<RectTransform*>& items, float width) const {
    std::vector<glm::vec2> sizes;
    for (const RectTransform* item : items) {
        const LayoutElement::Options element = OptionsOf(item->Object());
        glm::vec2& size = sizes.emplace_back(AskedSize(*item, width));
        // A flexible item starts from its minimum length, and Distribute adds its share.
        if (element.flexible > 0) {
            size[Axis()] = element.minSize[Axis()];
        }
    }
    return sizes;
}

// Spare length is shared by flexible weight: 90 over weights 1 and 2 adds 30 and 60. A shortfall
// is taken from labels in proportion to their length: 30 too many, with labels of 100 and 50,
// leaves 80 and 40. When all the weights are zero the sizes stay as they are, and the content may
// then overrun the group.
void LinearLayout::Distribute(const std::vector<RectTransform*>& items, std::vector<glm::vec2>& sizes,
                              float length) const {
    const int axis = Axis();
    const float spare = length - ContentSize(sizes)[axis];
    std::vector<float> weights;
    float total = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SceneObject& object = items[i]->Object();
        const float labelLength = object.Find<Text>() != nullptr ? sizes[i][axis] : 0;
        total += weights.emplace_back(spare > 0 ? OptionsOf(object).flexible : labelLength);
    }
    for (std::size_t i = 0; total > 0 && i < items.size(); ++i) {
        sizes[i][axis] = std::max(0.0f, sizes[i][axis] + spare * weights[i] / total);
    }
}

glm::vec2 LinearLayout::ContentSize(const std::vector<glm::vec2>& sizes) const {
    const int along = Axis();
    glm::vec2 content(0);
    for (const glm::vec2& size : sizes) {
        // The first item is known by its address, so the loop must go by reference. Three items of
        // 40 with a spacing of 10 make 140.
        content[along] += size[along] + (&size == sizes.data() ? 0 : options.spacing);
        content[1 - along] = std::max(content[1 - along], size[1 - along]);
    }
    return content;
}

GridLayout::GridLayout(const GridOptions& options) : options(options) {
    // The column count is a divisor in both methods below.
    if (options.columns < 1) {
        throw std::invalid_argument("a grid needs at least one column");
    }
}

glm::vec2 GridLayout::PreferredSize(float) const {
    // Rounds up, so that 7 items in 3 columns take 3 rows.
    const int rows = (static_cast<int>(Items().size()) + options.columns - 1) / options.columns;
    const glm::vec2 cells = glm::vec2(options.columns, rows) * (options.cellSize + options.spacing) - options.spacing;
    // With no items there are no rows, and taking off the last spacing would leave a negative
    // height.
    return glm::max(cells, 0.0f) + options.padding.Total();
}

void GridLayout::Arrange() {
    const Rect inside = options.padding.Inside(RectTransform::Of(*this).LocalRect());
    const glm::vec2 step = options.cellSize + options.spacing;
    const float width = step.x * static_cast<float>(options.columns) - options.spacing.x;
    // The lower left corner of the first cell. Columns that are too wide for the group overrun it
    // equally on both sides.
    const glm::vec2 first(inside.Center().x - width * 0.5f, inside.Max().y - options.cellSize.y);
    int index = 0;
    for (RectTransform* item : Items()) {
        // Rows step downwards, hence the minus: in 3 columns, index 4 lands in column 1, one step
        // below the first row.
        Put(*item, {first + step * glm::vec2(index % options.columns, -(index / options.columns)), options.cellSize});
        ++index;
    }
}

} // namespace Tolva::Engine
