/*
 * Runs real column views over a real level model and checks what a player would see, hear and
 * feel. Columns::Show builds the level and a view for each of its columns. Taps go in through the
 * views, while undo and added slots go in through the model, and the views have to follow. One
 * Recorder takes the place of sound, haptics, rendering and analytics, and the tests read its
 * lists and counters. Settle waits for the animations to end; RunFrames and RunSeconds are for
 * looking in the middle of one.
 */
#include "contracts/analytics/IGameAnalytics.h"
#include "contracts/device/IFeedbackService.h"
#include "contracts/device/IOnDemandRendering.h"
#include "contracts/device/ISoundService.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/BoardText.h"
#include "gameplay/board/GameplaySettingsProviders.h"
#include "gameplay/board/HiddenContentService.h"
#include "gameplay/board/columns/ColumnSettings.h"
#include "gameplay/board/columns/ColumnViewFactory.h"
#include "gameplay/board/columns/ItemTransferService.h"
#include "gameplay/board/rings/ItemSettingsProvider.h"
#include "gameplay/board/rings/ItemViewFactories.h"
#include "gameplay/board/skins/SkinLoaders.h"
#include "gameplay/board/sticks/StickSettingsProvider.h"
#include "gameplay/boosters/ExtraColumnTarget.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Tolva::Tests {
namespace {

using namespace Gameplay;
using Device::Sound;
using Haptic = Device::Feedback;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what the board asks of the device and of the analytics.
struct Recorder final : Device::ISoundService,
                        Device::IFeedbackService,
                        Device::IOnDemandRendering,
                        Analytics::IGameAnalytics {
    bool IsEnabled() const override { return true; }
    void SetIsEnabled(bool) override {}
    void Play(Sound sound) override { sounds.push_back(sound); }
    void PlayItemDown(int index) override { landings.push_back(index); }
    void PlayBackground(const Engine::AudioClip&) override {}
    void Feedback(Haptic haptic) override { haptics.push_back(haptic); }
    // Up on a start and down on a stop, so 0 at the end of a test means that the two were
    // balanced, even after an undo or a tap in mid-animation.
    void StartAnimation() override { ++animations; }
    void StopAnimation() override { --animations; }
    void Reset() override {}
    void IncrementMovesCount() override { ++moves; }
    void TrackLevelStart(bool) override {}
    void TrackLevelRestart() override {}
    void TrackLevelFinish() override {}
    void TrackRestartUse() override {}
    void TrackButtonUse(Analytics::AnalyticsButton) override {}
    void TrackExtraStandUse(int, int) override {}
    void TrackHintUse(std::string_view) override {}

    std::vector<Sound> sounds;
    std::vector<int> landings;
    std::vector<Haptic> haptics;
    int animations = 0;
    int moves = 0;
};

// Hands out one fixed skin without waiting. The skin is open to the tests, which compare the
// materials on the board with its own.
template <class Settings>
struct HeldSkin final : ISkinProvider<Settings> {
    using Skin = std::shared_ptr<const Settings>;

    explicit HeldSkin(Skin skin) : skin(std::move(skin)) {}
    Engine::Task<> Configure() override { co_return; }
    const Engine::Event<const Skin&>& SkinChanged() const override { return changed; }
    Engine::Task<Skin> GetSettingsAsync() override { co_return skin; }

    Skin skin;
    Engine::Event<const Skin&> changed;
};

/// Real columns of the shipped templates, in a row, over a real level.
class Columns : public EngineTest {
protected:
    // Does not wait for the columns to settle, so a test can watch them open. They stand 2 apart
    // along x, the first at 0. Meant for one call a test: the views of an earlier call would stay
    // in the list while their level is replaced.
    void Show(const std::string& text, LevelDisplayType type = LevelDisplayType::Default, int extraCap = 0) {
        level = ModelOf(LevelOf(text, 4, type), extraCap);
        for (IColumnModel* model : level->Columns()) {
            views.push_back(&factory.Create(type, *model));
            views.back()->SetupPosition({2 * model->Index(), 0, 0}, Root().GetTransform());
        }
        RunFrames();
    }
    void Open(const std::string& text, LevelDisplayType type = LevelDisplayType::Default, int extraCap = 0) {
        Show(text, type, extraCap);
        Settle();
    }
    void Settle() {
        RunUntil([this] { return std::ranges::all_of(views, &ColumnViewBase::IsSettled); });
    }
    // Goes through the view, unlike Tap() in BoardText.h, so a column that is still opening can
    // refuse it. No frame runs between the taps.
    void Touch(std::initializer_list<std::size_t> indices) {
        std::ranges::for_each(indices, [this](std::size_t index) { views[index]->Touch(); });
    }

    Engine::SceneObject& Part(std::size_t column, std::string_view name) {
        return *views[column]->Object().FindChild(name);
    }
    Engine::ParticleSystem& Particles(std::size_t column, std::string_view name) {
        return Part(column, name).Get<Engine::ParticleSystem>();
    }
    /// A letter for each ring: its colour, '?' for the hidden look, and '~' while one fades into the other.
    std::string Looks(std::size_t column) {
        std::string looks;
        for (ItemViewBase* ring : views[column]->ItemViews()) {
            // A ring wears more than one material while it fades. With a single one, the skin's
            // material for its colour tells a shown ring from a hidden one.
            const auto& worn = ring->Object().FindChild("Model")->Get<Engine::MeshRenderer>().Materials();
            const bool showsColor = worn.front() == rings.skin->GetMaterialFor(ring->ColorId());
            looks += worn.size() > 1 ? '~' : showsColor ? static_cast<char>('A' + ring->ColorId()) : '?';
        }
        return looks;
    }

    // The order matters: members are built from top to bottom, and later ones are given earlier
    // ones, up to the factory, which needs nearly all of them.
    Recorder heard;
    const BoardServices services{heard, heard, heard};
    const GameplaySettings variant = DefaultGameplaySettingsProvider(host->assets, "tunables/gameplay.json").Settings();
    const ColumnSettings settings = ColumnSettings::Load(host->assets, variant.columnSettings);
    HeldSkin<RingsSkinSettings> rings{SkinLoaders::LoadRings(host->assets, "skins/default_rings.json")};
    HeldSkin<StickSkinSettings> sticks{SkinLoaders::LoadStick(host->assets, "skins/default_stick.json")};
    ItemSettingsProvider& itemSettings = Root().Add<ItemSettingsProvider>(rings);
    DefaultItemViewFactory items{{host->assets, variant.itemView}, itemSettings, services};
    QuestionItemViewFactory questionItems{{host->assets, variant.questionItemView}, itemSettings, settings, services};
    HiddenContentService hiddenContent;
    ItemTransferService transfers;
    ExtraColumnTarget extraTarget;
    ColumnViewFactory factory{host->assets,
                              variant,
                              Root(),
                              {services, heard, hiddenContent, transfers, extraTarget, settings,
                               Root().Add<StickSettingsProvider>(sticks), items, questionItems}};
    std::unique_ptr<LevelModel> level;
    std::vector<ColumnViewBase*> views;
};

TEST_F(Columns, OpenSilentlyAndTakeTapsOnlyOnceTheirLastRingHasLanded) {
    Show("ABAB B -");
    EXPECT_TRUE(views[2]->IsTouchable());
    // With one ring to land against four, column 1 opens for taps while column 0 still refuses
    // them.
    RunUntil([this] { return views[1]->IsTouchable(); });
    Touch({0});
    EXPECT_FALSE(views[0]->IsSelected());

    RunUntil([this] { return views[0]->IsTouchable(); });
    EXPECT_EQ(views[0]->ItemViews()[3]->GetTransform().Position(), views[0]->ItemPositionForIndex(3));
    Settle();
    EXPECT_THAT(heard.sounds, IsEmpty());
    EXPECT_THAT(heard.landings, IsEmpty());
    EXPECT_EQ(heard.animations, 0);
}

TEST_F(Columns, LiftARingAndDropItBack) {
    Open("AB BA");
    const Engine::Transform& ring = views[0]->ItemViews()[1]->GetTransform();
    Touch({0});
    RunFrames();
    EXPECT_GT(ring.Position().y, settings.SlotHeight(1)) << "a tap shows on the next frame";
    Settle();
    EXPECT_NEAR(ring.Position().y, 1.945, 1e-5);

    // The lifted B does not fit on the A that tops column 1, so this tap sends it back to slot 1,
    // at height 0.52. Column 1 is not lifted instead: a single ItemMoveUp is heard.
    Touch({1});
    Settle();
    EXPECT_NEAR(ring.Position().y, 0.52, 1e-5);
    EXPECT_TRUE(ring.Object().FindChild("Dust")->Get<Engine::ParticleSystem>().IsPlaying());
    EXPECT_THAT(heard.sounds, ElementsAre(Sound::ItemSpin, Sound::ItemMoveUp, Sound::ItemSpin));
    EXPECT_THAT(heard.haptics, ElementsAre(Haptic::ItemMoveUp, Haptic::ItemMoveDown));

    // Lifted and dropped with no frame in between. The one landing expected below is that of the
    // first drop.
    Touch({0, 0});
    Settle();
    EXPECT_THAT(heard.landings, ElementsAre(0)) << "a ring that has not left its slot does not fall";
    EXPECT_EQ(heard.animations, 0);
}

TEST_F(Columns, CarryARunOverTheirSticksRingAfterRingAndBackAgain) {
    Open("BAAA - AB");
    // Copied, because the columns' own lists change as the rings move across.
    const std::vector<ItemViewBase*> all(views[0]->ItemViews().begin(), views[0]->ItemViews().end());
    const auto flyWithoutCuttingAStick = [&] {
        RunUntil([&] {
            // Checked each time the condition is polled during the flight: a ring is in line with
            // the stick at x 0 or x 2, or else higher than slot 4, one past the top slot 3.
            for (const ItemViewBase* ring : all) {
                const glm::vec3 at = ring->GetTransform().Position();
                EXPECT_TRUE(at.x < 1e-4 || at.x > 2 - 1e-4 || at.y > settings.SlotHeight(4)) << at.x << ", " << at.y;
            }
            return views[0]->IsSettled() && views[1]->IsSettled();
        });
    };

    Touch({0, 1});
    flyWithoutCuttingAStick();
    // The top ring leaves first and lands lowest, so the run arrives in reverse. Its three rings
    // count as one move.
    EXPECT_THAT(views[1]->ItemViews(), ElementsAre(all[3], all[2], all[1]));
    EXPECT_THAT(heard.landings, ElementsAre(0, 1, 2));
    EXPECT_EQ(heard.moves, 1);

    level->History().Undo();
    flyWithoutCuttingAStick();
    EXPECT_EQ(Looks(0), "BAAA");
    EXPECT_EQ(transfers.Count(), 0);
    EXPECT_EQ(heard.animations, 0);
}

TEST_F(Columns, CelebrateHalfASecondAfterBeingSolvedUnlessThatIsUndone) {
    Open("CCC C AAAA");
    const auto celebrations = [this] { return std::ranges::count(heard.sounds, Sound::ColumnComplete); };
    EXPECT_TRUE(Part(2, "Cap").IsActiveSelf()) << "solved from the start";
    EXPECT_TRUE(Particles(2, "Stars").IsPlaying());
    EXPECT_FALSE(Particles(2, "Confetti").IsPlaying());

    // Fills column 0 to CCCC, and takes that back 0.3 s later, before the celebration is due.
    Touch({1, 0});
    RunSeconds(0.3);
    level->History().Undo();
    Settle();
    EXPECT_EQ(celebrations(), 0);

    Touch({1, 0});
    level->History().Undo();
    RunSeconds(0.2);
    // The first solve was 0.2 s ago and has been undone. If its timer lived on, it would go off
    // 0.3 s from here, within the 0.45 s that must stay quiet. The new one is due by 0.55 s.
    Touch({1, 0});
    RunSeconds(0.45);
    EXPECT_FALSE(Part(0, "Cap").IsActiveSelf());
    RunSeconds(0.1);
    EXPECT_TRUE(Part(0, "Cap").IsActiveSelf());
    EXPECT_EQ(celebrations(), 1);
    EXPECT_EQ(heard.haptics.back(), Haptic::ColumnComplete);
    EXPECT_EQ(Particles(0, "Confetti").StartColor(), settings.EffectColor(2));

    // Solved anew while the first confetti still flies.
    level->History().Undo();
    EXPECT_FALSE(Part(0, "Cap").IsActiveSelf());
    Touch({1, 0});
    RunSeconds(3);
    EXPECT_EQ(celebrations(), 2);
    EXPECT_EQ(heard.animations, 0);
}

TEST_F(Columns, RevealWhatIsUncoveredAndFollowTheTestersSwitch) {
    Open("ABBC - ", LevelDisplayType::Question);
    EXPECT_EQ(Looks(0), "???C");
    // The C leaves for column 1 and uncovers a B. The B below has the same colour, so both fade in
    // together, while the A stays hidden.
    Touch({0, 1});
    EXPECT_EQ(Looks(0), "?~~");
    EXPECT_EQ(Particles(0, "Effect").StartColor(), settings.EffectColor(1));

    Touch({0}); // Lifting a ring must not stop its fade.
    Settle();
    EXPECT_EQ(Looks(0), "?BB");

    // Switched off and on again within two frames. The A must end up hidden, but not the Bs, which
    // the level itself has revealed.
    hiddenContent.SetVisibility(false);
    RunFrames(2);
    hiddenContent.SetVisibility(true);
    Settle();
    EXPECT_EQ(Looks(0), "?BB");
    hiddenContent.SetVisibility(false);
    Settle();
    EXPECT_EQ(Looks(0), "ABB");
    EXPECT_EQ(heard.animations, 0);
}

TEST_F(Columns, TheExtraOneGrowsASlotAtATimeInTheSticksMaterial) {
    Open("AB BA", LevelDisplayType::Question, 3);
    EXPECT_EQ(extraTarget.ColumnTarget()->GetTransform().Position(), views[2]->TopPosition());
    // The cap of 3 adds column 2, which starts without a slot and shows a placeholder where the
    // stick will be.
    EXPECT_TRUE(Part(2, "Empty place").IsActiveSelf());
    EXPECT_FALSE(Part(2, "Stick").IsActiveSelf());

    level->AddItem();
    RunFrames(2);
    EXPECT_FALSE(Part(2, "Empty place").IsActiveSelf());
    EXPECT_TRUE(Part(2, "Tip").IsActiveInHierarchy());
    EXPECT_TRUE(Particles(2, "Spawn effect").IsPlaying());
    EXPECT_TRUE(Part(2, "Base").Children().empty());
    RunSeconds(1);

    level->AddItem();
    // Looked at twice, at 0.15 s and 0.25 s: the tip is away while the new tile grows, then
    // returns at 0.52, the height at which a ring rests in slot 1.
    RunSeconds(0.15);
    EXPECT_FALSE(Part(2, "Tip").IsActiveSelf());
    EXPECT_FALSE(Particles(2, "Spawn effect").IsPlaying());
    EXPECT_EQ(Part(2, "Tile").FindInChildren<Engine::MeshRenderer>()->SharedMaterial(), sticks.skin->mainMaterial);
    RunSeconds(0.1);
    EXPECT_TRUE(Part(2, "Tip").IsActiveSelf());
    EXPECT_NEAR(Part(2, "Tip").GetTransform().Position().y, 0.52, 1e-5);
}

TEST_F(Columns, OfAnUnknownDisplayTypeAreRefused) {
    level = ModelOf(LevelOf("A"));
    EXPECT_THROW(factory.Create(static_cast<LevelDisplayType>(2), *level->Columns()[0]), std::out_of_range);
}

} // namespace
} // namespace Tolva::Tests
