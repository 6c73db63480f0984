#pragma once

#include "engine/render/Drawable.h"
#include "sdk/options/IOptionsPanel.h"
#include "sdk/options/ImGuiSurface.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tolva::Sdk {

/// The open panel: a tab for each category over that category's rows, which scroll by drag or wheel.
/// What an option throws is shown on the page. Its object must have a hit target that covers the screen.
class OptionsPage final : public Engine::ScreenOverlay {
public:
    OptionsPage(std::function<std::vector<Option>()> options, std::filesystem::path font, int sortingOrder)
        : options(std::move(options)), font(std::move(font)), sortingOrder(sortingOrder) {}

    /// The screen point of a tab, or of the control of a row that is in view, by its label.
    std::optional<glm::vec2> PointOf(const std::string& label) const;

    int SortingOrder() const override { return sortingOrder; }
    void Fill(Engine::DrawList& list) override;

private:
    void Update() override;
    void OnDisable() override;

    void MakeSurface();
    void Build(const std::vector<Option>& rows);
    void BuildTabs(const std::vector<Option>& rows);
    void BuildRow(const std::string& label, const ButtonOption& button);
    void BuildRow(const std::string& label, const SwitchOption& toggle);
    void BuildRow(const std::string& label, const NumberOption& number);
    void BuildRow(const std::string& label, const TextOption& text);
    void ScrollByDrag();
    void NotePoint(const std::string& label);

    std::function<std::vector<Option>()> options;
    std::filesystem::path font;
    int sortingOrder;
    std::optional<ImGuiSurface> surface;
    float dp = 1.0f;
    std::string category;
    std::string complaint;
    std::map<std::string, glm::vec2> points;
    std::vector<std::function<void()>> chosen; // Run after ImGui's frame, which an exception must not cut short.
};

} // namespace Tolva::Sdk
