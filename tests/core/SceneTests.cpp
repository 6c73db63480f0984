/*
 * Checks the order in which the scene manager loads, unloads and frees assets. Three empty scenes
 * are registered, and each load, unload and freeing leaves a mark in one list, so a test compares
 * the whole sequence at once. The last test covers the lookup from scene names to ids.
 */
#include "core/scenes/SceneLoaderExtensions.h"
#include "core/scenes/TolvaSceneManager.h"
#include "support/EngineTest.h"

namespace Tolva::Tests {
namespace {

using namespace Core;
using Engine::LoadSceneMode;
using testing::ElementsAre;

class SceneStack : public EngineTest {
protected:
    SceneStack() {
        for (const char* name : {"boot", "gameplay", "ui"}) {
            host->scenes.Register(name, [](Engine::SceneObject&) { return nullptr; });
        }
        // Boot is loaded before the subscriptions are made, so its own load leaves no step behind.
        Await(scenes.LoadSceneAsync(SceneId::Boot, LoadSceneMode::Single));
        subscriptions += scenes.SceneLoaded().Subscribe([this](const auto& id) { steps.push_back("+" + id.Value()); });
        subscriptions +=
            scenes.SceneUnloaded().Subscribe([this](const auto& id) { steps.push_back("-" + id.Value()); });
    }

    std::vector<std::string> steps;
    TolvaSceneManager scenes{host->scenes, [this] { steps.emplace_back("free"); }};
    Engine::Subscriptions subscriptions;
};

TEST_F(SceneStack, PopsInReverseOrderOfPushing) {
    // The first push is not awaited, so the second one arrives while it may still be running, and
    // the two must still finish in the order of the calls.
    static_cast<void>(scenes.PushSceneAsync(SceneIdentifiers::Gameplay));
    Await(SceneLoaderExtensions::PushSceneAsync(scenes, SceneIdentifiers::Ui));
    Await(scenes.PopSceneAsync());
    Await(scenes.PopSceneAsync());
    EXPECT_THAT(steps, ElementsAre("+gameplay", "+ui", "free", "-ui", "free", "-gameplay"));
    // Boot was loaded and not pushed, so after two pops there is nothing left to pop.
    EXPECT_THROW(Await(scenes.PopSceneAsync()), std::out_of_range);
}

TEST_F(SceneStack, FreesAssetsOnlyAtTheEndOfAReload) {
    Await(SceneLoaderExtensions::ReloadSceneAsync(scenes, SceneIdentifiers::Boot, LoadSceneMode::Additive));
    EXPECT_THAT(steps, ElementsAre("-boot", "+boot", "free"));
    // Ui was not loaded, so there is nothing to reload.
    EXPECT_THROW(Await(SceneLoaderExtensions::ReloadSceneAsync(scenes, SceneIdentifiers::Ui, LoadSceneMode::Additive)),
                 std::logic_error);
}

TEST(SceneIds, MatchTheirNames) {
    EXPECT_EQ(SceneIdExtensions::Identifier(SceneIdentifier("ui")), SceneId::Ui);
    EXPECT_THROW(SceneIdExtensions::Identifier(SceneIdentifier("menu")), std::out_of_range);
}

} // namespace
} // namespace Tolva::Tests
