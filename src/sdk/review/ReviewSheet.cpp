/*
 * Builds a rating sheet in an overlay and waits for a single answer. Tapping a star stores its
 * count and unlocks the submit button, which completes the outcome with that count; the other
 * button completes it with nothing. The coroutine owns both overlay and sheet, so they stay up
 * while it is suspended and go when it ends.
 */
#include "sdk/review/ReviewSheet.h"

#include "engine/ui/kit/Kit.h"
#include "sdk/OverlayLayers.h"
#include "sdk/ScopedOverlay.h"

#include <string>
#include <vector>

namespace Tolva::Sdk {

using namespace Engine;
using namespace Engine::Kit;

namespace {

constexpr int STAR_COUNT = 5;

class Sheet {
public:
    explicit Sheet(SceneObject& root) {
        AddVeil(root);
        Image& panel = AddPanel(root, "panel", Bottom({0, 390}, {1000, 700}));
        RectTransform& column = AddColumn(panel, "content", Fill(Padding::Of(64, 56)), {.spacing = 34});
        AddLabel(column, "heading", Sized(872, 80), Tr("review.title"), Ink(64));
        AddLabel(column, "note", AUTO, Tr("review.note"), Muted().Wrapped());
        RectTransform& row = AddRow(column, "stars", Sized(872, 140), {.spacing = 24});
        for (int count = 1; count <= STAR_COUNT; ++count) {
            AddStar(row, count);
        }

        RectTransform& answers = AddRow(column, "answers", Sized(872, 160), {.spacing = 40});
        Button& later = AddButton(answers, "cancel", Sized(416, 150), Tone::Blue, Tr("review.later")).button;
        submit = &AddButton(answers, "submit", Sized(416, 150), Tone::Green, Tr("review.submit")).button;
        // Locked until Choose has run, which keeps the initial 0 in chosen from being submitted.
        SetAvailable(*submit, false);
        subscriptions += later.Clicked().Subscribe([this] { outcome.SetResult(std::nullopt); });
        subscriptions += submit->Clicked().Subscribe([this] { outcome.SetResult(chosen); });
    }

    Task<std::optional<int>> Answer() const { return outcome.Wait(); }

private:
    void AddStar(RectTransform& row, int count) {
        Image& star = AddImage(row, "star-" + std::to_string(count), Sized(136, 136), Art("star-empty"));
        stars.push_back(&star);
        subscriptions += MakeButton(star).Clicked().Subscribe([this, count] { Choose(count); });
    }

    void Choose(int count) {
        chosen = count;
        for (int i = 0; i < STAR_COUNT; ++i) {
            // Choosing 3 fills the stars at 0 to 2 and clears the override at 3 and 4, so their
            // empty image shows again after a higher choice.
            stars[i]->SetOverrideSprite(i < count ? Art("star", Tone::Gold) : nullptr);
        }
        SetAvailable(*submit, true);
    }

    std::vector<Image*> stars;
    Button* submit = nullptr;
    int chosen = 0;
    CompletionSource<std::optional<int>> outcome;
    // Declared last and so destroyed first, before the members that the handlers use.
    Subscriptions subscriptions;
};

} // namespace

Task<std::optional<int>> ShowReviewSheet(World& world) {
    const ScopedOverlay overlay(world, "ReviewSheet", OverlayLayers::REVIEW_SHEET);
    // Declared after the overlay, so the sheet and its subscriptions are destroyed while the
    // overlay still exists.
    Sheet sheet(overlay.Root());
    co_return co_await sheet.Answer();
}

} // namespace Tolva::Sdk
