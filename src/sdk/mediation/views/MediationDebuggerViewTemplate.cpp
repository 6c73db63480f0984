/*
 * Builds the debugger's dialog once, and its page anew for each changed report. AddPage stacks the
 * facts and then the ad units in one column, whose object it returns so that the view can later
 * destroy the whole page in one go. The texts are plain English literals, not string table keys.
 */
#include "engine/ui/kit/Kit.h"
#include "sdk/OverlayLayers.h"
#include "sdk/mediation/views/MediationDebuggerView.h"

#include <fmt/format.h>

namespace Tolva::Sdk {

using namespace Engine;
using namespace Engine::Kit;

namespace {

// Shared by the column, the fact rows and the unit boxes, so that their edges line up.
constexpr float ROW_WIDTH = 812.0f;

std::pair<const char*, Tone> LookOf(MediationReport::UnitState state) {
    using enum MediationReport::UnitState;
    switch (state) {
    case Loading:
        return {"loading", Tone::Gold};
    case Ready:
        return {"ready", Tone::Green};
    case Showing:
        return {"showing", Tone::Blue};
    case Failed:
        return {"failed", Tone::Red};
    // Idle ends up here, as would a state added later without a case of its own.
    default:
        return {"idle", Tone::Grey};
    }
}

void AddFact(Parent page, const std::string& name, const std::string& value) {
    RectTransform& row = AddNode(page, "fact", Sized(ROW_WIDTH, 52));
    // The name spans 12 to 272 of the row's 812 and the value 310 to 800, so the two boxes do not
    // overlap.
    AddLabel(row, "name", Fill({.left = 12, .right = 540}), name, Muted(40).Aligned(Align::Start));
    AddLabel(row, "value", Fill({.left = 310, .right = 12}), value, Ink(40).Aligned(Align::End));
}

void AddUnit(Parent page, const MediationReport::Unit& unit) {
    Image& well = AddImage(page, unit.format, Sized(ROW_WIDTH, 210), Art("rounded"), Colors().well);
    AddLabel(well, "format", TopLeft({296, -52}, {520, 64}), unit.format, Ink(50).Aligned(Align::Start));
    const auto [state, tone] = LookOf(unit.state);
    AddBadge(well, TopRight({-142, -54}, {220, 64}), state, tone);

    const std::string counts =
        unit.id.empty() ? "never asked for"
                        : fmt::format("{}, loads: {}, impressions: {}", unit.id, unit.loads, unit.impressions);
    AddLabel(well, "counts", Top({0, -120}, {740, 46}), counts, Ink(34).Aligned(Align::Start));
    // An empty text means no error; it decides both the words and the colour.
    const bool hasError = !unit.lastError.empty();
    AddLabel(well, "error", Top({0, -168}, {740, 46}), hasError ? unit.lastError : "no error",
             Muted(34).Colored(hasError ? ColorsOf(Tone::Red).lip : Colors().muted).Aligned(Align::Start));
}

} // namespace

MediationDebuggerView& MediationDebuggerView::Instantiate(World& world, Source source) {
    Canvas& canvas = AddOverlay(world, "MediationDebugger", OverlayLayers::MEDIATION_DEBUGGER);
    const Dialog dialog = AddDialog(canvas, {.title = "Mediation", .closeButton = "close", .width = 940});
    // The dialog's panel outlives the single pages: AddPage fills it again after each change.
    return canvas.Object().Add<MediationDebuggerView>(Parts{.panel = dialog.panel, .closeButton = *dialog.close},
                                                      std::move(source));
}

SceneObject& MediationDebuggerView::AddPage(RectTransform& panel, const MediationReport& report) {
    // Starts with no height and grows with its rows, since the number of facts and units comes
    // from the report.
    RectTransform& column = AddColumn(panel, "page", Sized(ROW_WIDTH, 0), {.spacing = 18, .fitsHeight = true});
    for (const auto& [name, value] : report.facts) {
        AddFact(column, name, value);
    }
    for (const MediationReport::Unit& unit : report.units) {
        AddUnit(column, unit);
    }
    return column.Object();
}

} // namespace Tolva::Sdk
