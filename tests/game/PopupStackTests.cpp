#include "app/installers/GameInstaller.h"
#include "app/installers/UIInstaller.h"
#include "engine/ui/Painter.h"
#include "game/GameTest.h"

#include <algorithm>

namespace Tolva::Tests {
namespace {

using testing::ElementsAre;

/// Popups that open over one another. By the shipped defaults, the invitation comes before level 10 and level 30.
class PopupStack : public GameTest {
protected:
    /// Starts at that level. With `isReminderDue`, the shop reminder has been shown once, and is due at the next.
    void StartAt(int number, bool isReminderDue) {
        EditStore([&](Engine::KeyValueStore& store) {
            store.SetInt("game_total_level_index", number - 1);
            if (isReminderDue) {
                store.SetInt("show_shop_popup_reminder_show_count", 1);
                store.SetInt("shop_popup_reminder_last_showed_level_index", number - 15);
            }
        });
        Launch();
        game->Dismiss();
    }

    /// Runs frames until the screens settle, and checks in each that the invitation is out of sight and reach.
    void SettleWithInvitationCovered() {
        game->WaitUntil(
            [&] {
                EXPECT_FALSE(Draws("EnterSpecialLevel"));
                EXPECT_FALSE(CanTap("play"));
                return !game->Ui().popupsRoot.FindChild("ShopReminder")->IsActiveInHierarchy();
            },
            "the reminder to go");
        game->Settle();
    }

    bool CanTap(std::string_view button) const { return std::ranges::count(game->Buttons(), button) > 0; }

    /// Whether the popup of that name would put anything on the screen.
    bool Draws(std::string_view popup) const {
        Engine::DrawList list;
        Engine::Painter(list, {}).PaintTree(*game->Ui().popupsRoot.FindChild(popup));
        return !list.IsEmpty();
    }

    /// Whether all that the popups draw is what the one of that name draws by itself.
    bool DrawsAlone(std::string_view popup) const {
        Engine::DrawList all;
        Engine::DrawList alone;
        Engine::Painter(all, {}).PaintTree(game->Ui().popupsRoot);
        Engine::Painter(alone, {}).PaintTree(*game->Ui().popupsRoot.FindChild(popup));
        return !alone.IsEmpty() && std::ranges::equal(all.Vertices(), alone.Vertices());
    }
};

TEST_F(PopupStack, TheShopOpenedDuringTheFinishDelayHidesTheFinishPopupsFollowersUntilItCloses) {
    StartAt(9, false);
    game->Solve();
    game->Tap("shop");
    game->Settle();
    EXPECT_THAT(game->Popups(), ElementsAre("Shop", "Finish"));
    EXPECT_THAT(game->Buttons(), ElementsAre("next"));
    EXPECT_TRUE(DrawsAlone("Finish"));

    game->Tap("next");
    game->Settle();
    EXPECT_THAT(game->Popups(), ElementsAre("Shop", "EnterSpecialLevel"));
    EXPECT_TRUE(DrawsAlone("Shop"));
    EXPECT_FALSE(CanTap("play"));
    EXPECT_EQ(std::ranges::count(game->Buttons(), "close"), 1);

    game->Tap("close");
    game->RunFrame();
    EXPECT_TRUE(Draws("EnterSpecialLevel")) << "uncovered as the shop starts to go";
    game->Settle();
    EXPECT_THAT(game->Popups(), ElementsAre("EnterSpecialLevel"));
    EXPECT_TRUE(DrawsAlone("EnterSpecialLevel"));
    EXPECT_TRUE(CanTap("play"));
    game->Tap("play");
    game->Settle();
    EXPECT_EQ(game->Game().gameTypeController.CurrentType(), Gameplay::GameType::Special);
}

TEST_F(PopupStack, TheInvitationWaitsUnderTheShopReminderAndTheShopThatItLeadsTo) {
    StartAt(29, true);
    game->Solve();
    game->WaitUntil([&] { return CanTap("next"); }, "the finish popup");
    game->Tap("next");
    game->WaitUntil([&] { return CanTap("continue"); }, "the end of the level's interstitial");
    game->Tap("continue");
    game->Settle();
    EXPECT_THAT(game->Popups(), ElementsAre("ShopReminder", "EnterSpecialLevel"));
    EXPECT_TRUE(DrawsAlone("ShopReminder"));
    EXPECT_TRUE(CanTap("goto"));
    EXPECT_FALSE(CanTap("play"));

    game->Tap("goto");
    SettleWithInvitationCovered();
    EXPECT_THAT(game->Popups(), ElementsAre("EnterSpecialLevel", "Shop"));
    EXPECT_TRUE(DrawsAlone("Shop"));

    game->Tap("close");
    game->Settle();
    EXPECT_THAT(game->Popups(), ElementsAre("EnterSpecialLevel"));
    EXPECT_TRUE(DrawsAlone("EnterSpecialLevel"));
    EXPECT_TRUE(CanTap("play"));
    EXPECT_TRUE(CanTap("close"));
}

} // namespace
} // namespace Tolva::Tests
