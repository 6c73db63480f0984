/*
 * Draws the options as an immediate-mode page and rebuilds it from freshly collected rows on each
 * update. Building only records what the player chose; Update carries it out after the surface has
 * run, when an exception can become a message on the page. Sizes are in dp and are multiplied by
 * the `dp` factor, which MakeSurface takes from the screen before anything is built. Build also
 * notes where visible tabs and rows lie, for PointOf to look up.
 */
#include "sdk/options/OptionsPage.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/World.h"
#include "engine/ui/input/EventSystem.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <set>
#include <utility>

namespace Tolva::Sdk {

namespace {

// In dp.
constexpr float FONT_SIZE = 18.0f;
constexpr float ROW_HEIGHT = 48.0f;
constexpr float HEADER_HEIGHT = 64.0f;
constexpr float MAX_WIDTH = 520.0f;

ImVec4 Paint(std::uint32_t rgb) {
    const Engine::Color color = Engine::Color::Hex(rgb);
    return {color.r, color.g, color.b, 1};
}

// Works in dp and scales once at the end, so it needs a fresh style; a second call on the same one
// would scale it twice. At a factor of 2, the padding of (48 - 18) / 2 = 15 becomes 30, and with
// 36 pixels of text a row is 96 pixels high.
void ApplyStyle(ImGuiStyle& style, float dp) {
    style.WindowPadding = {10, 0};
    style.FramePadding = {10, (ROW_HEIGHT - FONT_SIZE) / 2};
    style.ItemSpacing = {6, 6};
    style.ItemInnerSpacing = {10, 6};
    style.FrameRounding = 12;
    style.WindowBorderSize = 0;
    style.ScaleAllSizes(dp);

    static constexpr std::pair<ImGuiCol, std::uint32_t> COLORS[] = {
        {ImGuiCol_Button, 0x2F7DF0},        {ImGuiCol_ButtonHovered, 0x4896F8},  {ImGuiCol_ButtonActive, 0x1F56B8},
        {ImGuiCol_FrameBg, 0x4C3E7E},       {ImGuiCol_FrameBgHovered, 0x5D4D99}, {ImGuiCol_FrameBgActive, 0x5B34B8},
        {ImGuiCol_CheckMark, 0x7FE05A},     {ImGuiCol_TextDisabled, 0xB9AEDF},   {ImGuiCol_ScrollbarBg, 0x22164A},
        {ImGuiCol_ScrollbarGrab, 0x8455EE}, {ImGuiCol_Separator, 0x5B34B8}};
    for (const auto& [part, rgb] : COLORS) {
        style.Colors[part] = Paint(rgb);
    }
}

void AddWrapped(const std::string& text, const ImVec4& color) {
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    // The text goes through "%s" because labels and error messages may contain percent signs.
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
}

void AddCaption(const std::string& text) {
    AddWrapped(text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
}

} // namespace

// Gives nothing for a label that the last build didn't show, be it in another category or scrolled
// out of view.
std::optional<glm::vec2> OptionsPage::PointOf(const std::string& label) const {
    const auto found = points.find(label);
    return found != points.end() ? std::optional(found->second) : std::nullopt;
}

void OptionsPage::Fill(Engine::DrawList& list) {
    list.AddRect({{0, 0}, GetWorld().GetScreen().Size()}, Engine::Color::Hex(0x22164A));
    // The page may be drawn before its first Update has made the surface.
    if (surface) {
        surface->Fill(list);
    }
}

void OptionsPage::Update() {
    Engine::Input& input = GetWorld().GetInput();
    // The surface has a fixed size, so a change of screen size calls for a new one. The chosen
    // category is kept, as it belongs to the page.
    const bool isNew = !surface || surface->Size() != GetWorld().GetScreen().Size();
    if (isNew) {
        MakeSurface();
    }
    // The tap that opened the page is not for it, and neither is one on a dialog above it.
    const Engine::SceneObject* hit = GetWorld().System<Engine::EventSystem>().Raycast(input.PointerPosition());
    const bool isCovered = hit != nullptr && !hit->IsWithin(Object());
    const Engine::Input nothing;

    // Collected once, because Run may build several frames and all of them should show the same
    // rows.
    const std::vector<Option> rows = options();
    surface->Run(isNew || isCovered ? nothing : input, GetClock().UnscaledDeltaTime(), [&] { Build(rows); });
    input.SetKeyboardVisible(surface->WantsTyping());

    // Taking the list out first leaves `chosen` empty for the next build. Each action clears the
    // complaint before it runs, so the message always belongs to the latest one.
    for (const auto& action : std::exchange(chosen, {})) {
        try {
            complaint.clear();
            action();
        } catch (const std::exception& exception) {
            complaint = exception.what();
        }
    }
}

void OptionsPage::OnDisable() {
    // A page that closes while a number is being typed would otherwise leave the keyboard up.
    GetWorld().GetInput().SetKeyboardVisible(false);
    ScreenOverlay::OnDisable();
}

void OptionsPage::MakeSurface() {
    const Engine::Screen& screen = GetWorld().GetScreen();
    // One dp is a pixel at 160 dpi, so a 320 dpi screen gives 2 and a font of 36 pixels.
    dp = screen.Dpi() / 160;
    surface.emplace(screen.Size(), font, FONT_SIZE * dp);
    // The new surface has just made its context current, so this is its own untouched style.
    ApplyStyle(ImGui::GetStyle(), dp);
}

void OptionsPage::Build(const std::vector<Option>& rows) {
    const Engine::Rect area = GetWorld().GetScreen().SafeArea();
    // At a factor of 2 the limit is 1040 pixels: a safe area 1000 wide is filled, and one 1600
    // wide gets a centred column of 1040.
    const float width = std::min(area.size.x, MAX_WIDTH * dp);
    ImGui::SetNextWindowPos({area.Center().x - width / 2, ImGui::GetIO().DisplaySize.y - area.Max().y});
    ImGui::SetNextWindowSize({width, area.size.y});
    ImGui::Begin("options", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBackground);
    // Run may build more than once, and only the points of the last build should remain.
    points.clear();

    ImGui::SetCursorPosY((HEADER_HEIGHT - FONT_SIZE) / 2 * dp);
    ImGui::TextUnformatted("Service Menu");
    ImGui::SetCursorPosY(HEADER_HEIGHT * dp);
    BuildTabs(rows);
    ImGui::Separator();
    if (!complaint.empty()) {
        AddWrapped(complaint, Paint(0xFF8085));
    }

    // The category serves as the child window's id, so each category keeps its own scroll
    // position.
    ImGui::BeginChild(category.c_str());
    ScrollByDrag();
    for (const Option& row : rows) {
        if (row.category == category) {
            // Nothing may escape from here: `build` must not throw, and EndChild and End have to
            // run. A row whose getter fails shows the error in its place, and the others are
            // unaffected.
            try {
                std::visit([&](const auto& control) { BuildRow(row.label, control); }, row.control);
            } catch (const std::exception& exception) {
                AddCaption(row.label + ": " + exception.what());
            }
        }
    }
    ImGui::EndChild();
    ImGui::End();
}

void OptionsPage::BuildTabs(const std::vector<Option>& rows) {
    std::set<std::string> categories;
    for (const Option& row : rows) {
        categories.insert(row.category);
    }
    // A category disappears with its last row, and the page then falls back to the first one in
    // alphabetical order.
    if (!categories.contains(category)) {
        category = categories.empty() ? "none" : *categories.begin();
    }
    const ImGuiStyle& style = ImGui::GetStyle();
    for (const std::string& name : categories) {
        const float width = std::max(ImGui::CalcTextSize(name.c_str()).x + 2 * style.FramePadding.x, ROW_HEIGHT * dp);
        if (name != *categories.begin()) {
            ImGui::SameLine();
            // SameLine has to come first, so that the space measured is what is left beside the
            // previous tab. With 300 pixels left, a tab of 340 moves to the next line.
            if (ImGui::GetContentRegionAvail().x < width) {
                ImGui::NewLine();
            }
        }
        ImGui::PushStyleColor(ImGuiCol_Button, Paint(name == category ? 0x8455EE : 0x3B2F63));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Paint(0x8455EE));
        if (ImGui::Button(name.c_str(), {width, 0})) {
            category = name;
            complaint.clear();
        }
        ImGui::PopStyleColor(2);
        NotePoint(name);
    }
}

// Each of these asks its getter, which may throw, before it builds anything.

void OptionsPage::BuildRow(const std::string& label, const ButtonOption& button) {
    if (ImGui::Button(label.c_str(), {-1, 0})) {
        // Only queued here, since the press may throw and this runs in the middle of an ImGui
        // frame.
        chosen.push_back(button.press);
    }
    NotePoint(label);
}

void OptionsPage::BuildRow(const std::string& label, const SwitchOption& toggle) {
    if (bool isOn = toggle.get(); ImGui::Checkbox(label.c_str(), &isOn)) {
        // `isOn` is a local copy. The next refresh asks the getter again, so a refused change
        // doesn't stay on screen.
        chosen.emplace_back([set = toggle.set, isOn] { set(isOn); });
    }
    NotePoint(label);
}

void OptionsPage::BuildRow(const std::string& label, const NumberOption& number) {
    int value = number.get();
    if (!number.set) {
        // Passes on the value already read, so the getter isn't asked a second time.
        BuildRow(label, TextOption{[value] { return std::to_string(value); }});
        return;
    }
    AddCaption(label);
    ImGui::SetNextItemWidth(-1);
    // The "##" prefix hides the label, which the caption already shows, while still giving each
    // field an id of its own. Typed digits count only on Enter, so `set` never sees a half-typed
    // number.
    if (ImGui::InputInt(("##" + label).c_str(), &value, 1, 1,
                        ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll)) {
        chosen.emplace_back([set = number.set, value] { set(value); });
    }
    NotePoint(label);
}

void OptionsPage::BuildRow(const std::string& label, const TextOption& text) {
    const std::string value = text.get();
    AddCaption(label);
    AddWrapped(value, ImGui::GetStyleColorVec4(ImGuiCol_Text));
    NotePoint(label);
}

// Lets a finger scroll the list by dragging its content. It acts on the current window, so it has
// to be called inside the child. At a factor of 2 the finger must travel 20 pixels before a press
// becomes a drag.
void OptionsPage::ScrollByDrag() {
    static constexpr float SLOP = 10.0f;
    const ImGuiIO& io = ImGui::GetIO();
    if (ImGui::IsMouseDragging(ImGuiMouseButton_Left, SLOP * dp) &&
        ImGui::GetCurrentWindow()->InnerRect.Contains(io.MouseClickedPos[ImGuiMouseButton_Left])) {
        ImGui::ClearActiveID(); // The row that the drag began on is not being pressed.
        // Moving down gives a positive delta and lowers the scroll offset, so the rows follow the
        // finger.
        ImGui::SetScrollY(ImGui::GetScrollY() - io.MouseDelta.y);
    }
}

// Reads the rectangle of the last item, so it must directly follow the widget it is meant for. A
// centre clipped by the window isn't noted, as a tap there would miss the row. The point is stored
// with y pointing up: at a height of 1000, ImGui's 200 becomes 800.
void OptionsPage::NotePoint(const std::string& label) {
    const ImVec2 center = ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()).GetCenter();
    if (ImGui::GetCurrentWindow()->InnerRect.Contains(center)) {
        points[label] = {center.x, ImGui::GetIO().DisplaySize.y - center.y};
    }
}

} // namespace Tolva::Sdk
