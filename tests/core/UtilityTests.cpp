/*
 * Covers the small helpers that the rest of the core leans on: singletons in the scene tree,
 * shuffling, choice of language, field access by name, and logging. Each test stands alone and
 * takes from the host just what it needs, such as the world or the random seeds.
 */
#include "core/logging/LogProvider.h"
#include "core/logging/Loggers.h"
#include "core/utilities/IListExtensions.h"
#include "core/utilities/LocalizationUtils.h"
#include "core/utilities/ReflectionUtility.h"
#include "core/utilities/Singleton.h"
#include "support/EngineTest.h"

#include <array>
#include <map>

namespace Tolva::Tests {
namespace {

using namespace Core;
using testing::ElementsAre;
using testing::IsEmpty;

using Utilities = EngineTest;

// Counts its awakenings, so a test can tell whether a singleton was set up once, twice or not at
// all.
struct Only : Singleton<Only> {
    void OnAwake() override { ++awakenings; }
    int awakenings = 0;
};

TEST_F(Utilities, KeepTheFirstSingletonAcrossScenesAndDestroyTheSecond) {
    Engine::World& world = host->world;
    EXPECT_THROW(Only::Instance(world), std::logic_error);

    Engine::SceneObject& scene = world.CreateRoot("scene");
    Only& first = scene.CreateChild("first").Add<Only>();
    // The second instance is destroyed while it is being added; the returned reference is used
    // just to ask about that.
    EXPECT_TRUE(scene.CreateChild("second").Add<Only>().IsDestroyed());
    // The first instance was a child of this scene and still has to outlive it.
    scene.Destroy();
    EXPECT_EQ(&Only::Instance(world), &first);
    EXPECT_EQ(first.awakenings, 1);

    first.Destroy();
    EXPECT_FALSE(Only::Exist(world));
}

TEST_F(Utilities, WakeASingletonThatWasFoundBeforeItWoke) {
    struct EarlyReader : Engine::Component {
        void Awake() override { Only::Instance(GetWorld()); }
    };
    // The object stays inactive until both components are on it, so they wake together.
    // EarlyReader was added first and asks for the instance before Only has woken. Only must then
    // neither take itself for a duplicate nor wake twice.
    Engine::SceneObject& object = Root().CreateInactiveChild("both");
    object.Add<EarlyReader>();
    const Only& only = object.Add<Only>();
    object.SetActive(true);
    EXPECT_FALSE(only.IsDestroyed());
    EXPECT_EQ(only.awakenings, 1);
}

TEST_F(Utilities, ShuffleIntoEveryOrderAlike) {
    std::map<std::array<int, 3>, int> counts;
    // Three items have 6 orders, so 6000 shuffles give about 1000 each. The standard deviation is
    // about 29, so a margin of 100 leaves room for chance but catches a biased shuffle.
    for (int i = 0; i < 6000; ++i) {
        std::array list = {0, 1, 2};
        IListExtensions::Shuffle(list, host->runtime.Seeds());
        ++counts[list];
    }
    EXPECT_EQ(counts.size(), 6U);
    for (const auto& [order, count] : counts) {
        EXPECT_NEAR(count, 1000, 100);
    }
    EXPECT_NO_THROW(IListExtensions::Shuffle(std::vector<int>(), host->runtime.Seeds()));
}

TEST_F(Utilities, PickTheSelectedLanguageThenTheProjects) {
    using LocalizationUtils::GetLocalization;
    // The region is dropped, so de-AT finds "de". Without German the text falls back to English,
    // and an empty table gives no text. A table with neither language throws.
    const Engine::Localization german(host->assets, "de-AT");
    EXPECT_EQ(GetLocalization(german, {{"en", "ring"}, {"de", "Ring"}}), "Ring");
    EXPECT_EQ(GetLocalization(german, {{"en", "ring"}, {"es", "anillo"}}), "ring");
    EXPECT_EQ(GetLocalization(german, {}), std::nullopt);
    EXPECT_THROW(GetLocalization(german, {{"es", "anillo"}}), std::out_of_range);
}

TEST_F(Utilities, ReachPrivateFieldsByName) {
    class Counter {
    public:
        // The class lists its own fields, since the pointer to a private member can be formed just
        // from inside it.
        static auto Fields() { return std::array{ReflectionUtility::Field("count", &Counter::count)}; }

    private:
        int count = 3;
    } counter;
    ReflectionUtility::SetFieldValue("count", counter, ReflectionUtility::GetFieldValue<int>("count", counter) + 1);
    // The value's type must match the field's: a text for an int throws, and the count stays at 4.
    EXPECT_THROW(ReflectionUtility::SetFieldValue("count", counter, "five"), std::bad_any_cast);
    EXPECT_THROW(ReflectionUtility::GetFieldValue<int>("total", counter), std::out_of_range);
    EXPECT_EQ(ReflectionUtility::GetFieldValue<int>("count", counter), 4);
}

TEST_F(Utilities, LogNothingUnlessALoggerIsCalledDirectly) {
    EngineLogger logger;
    LogProvider::Shared().Add(logger);
    DevLog::Error(LogCategory::Ads, "unseen");
    DevLog::LogException(std::runtime_error("unseen"));
    // The shared provider outlives this test, so the local logger is taken out again before it
    // goes away.
    LogProvider::Shared().Remove(logger);
    EXPECT_THAT(TakeLog(Engine::Severity::Error), IsEmpty());

    logger.Log(LogLevel::Warn, LogCategory::Ads, "seen");
    EXPECT_THAT(TakeLog(Engine::Severity::Warning), ElementsAre("[ads] seen"));

    LogProvider provider;
    // The category is made from its text here, which shows that levels are found by name and not
    // by object.
    provider.SetCategoryLevel(LogCategory("ads"), LogLevel::Warn);
    EXPECT_EQ(provider.CategoryLevel(LogCategory::Ads), LogLevel::Warn);
    EXPECT_EQ(provider.CategoryLevel(LogCategory::Content), LogLevel::All);
}

} // namespace
} // namespace Tolva::Tests
