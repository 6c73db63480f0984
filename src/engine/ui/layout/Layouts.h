#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextStyle.h"

#include <optional>
#include <vector>

namespace Tolva::Engine {

/// Lays out an object and all under it at once, whether or not its parents are active.
void RebuildLayout(SceneObject& object);

/// Tells the layout group of its parent how to treat its object.
class LayoutElement final : public Component {
public:
    struct Options {
        /// In place of what the object would ask for.
        std::optional<float> preferredWidth{};
        std::optional<float> preferredHeight{};
        glm::vec2 minSize{0};
        /// Its share of the spare length of a row or column, which it then asks none of.
        float flexible = 0;
        /// Left where its own anchors put it.
        bool isIgnored = false;
    };

    LayoutElement() = default;
    explicit LayoutElement(const Options& options) : options(options) {}

    const Options& GetOptions() const { return options; }
    void SetMinHeight(float value);
    void SetPreferredHeight(float value);

private:
    Options options;
};

/// Places and sizes the active children of its object. A label asks for the size of its text, a group that fits its
/// content for that, and anything else for the size that it has.
class LayoutGroup : public Component {
public:
    /// The size it asks for when it may be at most that wide.
    virtual glm::vec2 PreferredSize(float widthLimit) const = 0;
    virtual void Arrange() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<RectTransform*> Items() const;
    /// `cell` is in this object's space.
    void Put(RectTransform& item, const Rect& cell) const;
};

struct LinearOptions {
    float spacing = 0;
    Padding padding{};
    /// Where the children go along the group when there is room to spare, and where each goes across it.
    Align along = Align::Center;
    Align across = Align::Center;
    /// Gives every child the whole breadth.
    bool stretches = false;
    /// The group takes the width, or the height, of its content.
    bool fitsWidth = false;
    bool fitsHeight = false;
};

/// A row from left to right or a column from top to bottom. When it is too short, its labels give way.
class LinearLayout final : public LayoutGroup {
public:
    enum class Direction { Row, Column };

    LinearLayout(Direction direction, const LinearOptions& options) : direction(direction), options(options) {}

    glm::vec2 PreferredSize(float widthLimit) const override;
    void Arrange() override;

private:
    /// The size of each item in a group whose inside is that wide.
    std::vector<glm::vec2> Measure(const std::vector<RectTransform*>& items, float width) const;
    void Distribute(const std::vector<RectTransform*>& items, std::vector<glm::vec2>& sizes, float length) const;
    glm::vec2 ContentSize(const std::vector<glm::vec2>& sizes) const;
    int Axis() const { return direction == Direction::Row ? 0 : 1; }

    Direction direction;
    LinearOptions options;
};

struct GridOptions {
    int columns = 1;
    glm::vec2 cellSize{100};
    glm::vec2 spacing{0};
    Padding padding{};
};

/// Equal cells, row by row from the top left, with the columns centred.
class GridLayout final : public LayoutGroup {
public:
    explicit GridLayout(const GridOptions& options);

    glm::vec2 PreferredSize(float widthLimit) const override;
    void Arrange() override;

private:
    GridOptions options;
};

} // namespace Tolva::Engine
