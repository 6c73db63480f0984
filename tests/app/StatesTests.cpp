/*
 * Runs the start-up from BootState to the loaded scenes and checks the order of its steps, its
 * waiting and its handling of failures. Script keeps the list of steps done, and each Step adds
 * its name there after a delay of its own. The fixture puts these in place of some services and
 * takes the rest from the real project installer. A test enters BootState, raises splashFinished
 * and lets time run, then compares the steps with EVERY_STEP.
 */
#include "app/installers/ProjectInstaller.h"
#include "app/states/BootState.h"
#include "app/states/LoadGameState.h"
#include "app/states/MigrationState.h"
#include "app/states/PreloadGameDataState.h"
#include "engine/runtime/Waits.h"
#include "support/EngineTest.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Tolva::Tests {
namespace {

using namespace App;
using testing::ElementsAre;

/// What the start-up has done, and the step at which it is to fail.
struct Script final : Sdk::ICrashReporting, ServiceMenu::IServiceMenu {
    // The step is noted before it throws, so a failed step still appears in steps. The message is
    // the step's name, which lets a test find it again in reports.
    void Do(const std::string& step) {
        steps.push_back(step);
        if (step == failing) {
            throw std::runtime_error(step);
        }
    }

    void SetCollectionEnabled(bool) override {}
    void SetUserId(std::string_view) override {}
    void LogException(const std::exception& exception) override { reports.emplace_back(exception.what()); }

    bool IsMenuEnabled() const override { return false; }
    // Links join the same list as the steps, so a test can see where among them a link was
    // handled.
    bool Handle(std::string_view link) override {
        Do(std::string(link));
        return false;
    }
    bool Handle(const Engine::Uri&) override { return false; }
    const Engine::Event<>& ServiceMenuUpdated() const override { return menuUpdated; }

    std::string failing;
    std::vector<std::string> steps;
    std::vector<std::string> reports;
    Engine::Event<> menuUpdated;
};

/// Stands in for any one step. Earlier steps take longer, so one that is not awaited is overtaken.
struct Step final : Core::IServiceInitialize,
                    Ads::IConsentNotice,
                    Ads::IAttPresenter,
                    Gameplay::ISkinsProviderConfigurator,
                    Core::IMigration {
    Step(Script& script, std::string name, double seconds = 0.0)
        : script(script), name(std::move(name)), seconds(seconds) {}

    Engine::Task<> Initialize() override { return Process(); }
    Engine::Task<> CheckConsentStatus() override { return Process(); }
    Engine::Task<> Configure() override { return Process(); }
    // The other asynchronous calls all end up here. The delay is read when the step starts, so a
    // test can still change seconds before that, and a scripted failure is thrown only after the
    // wait.
    Engine::Task<> Process() override {
        return Engine::After(seconds, [this] { Run(); });
    }
    // Called straight away for a migration, without the delay.
    void Run() override { script.Do(name); }
    Ads::ConsentStatus Status() const override { return {}; }

    Script& script;
    std::string name;
    double seconds;
};

/// The five states over the project's real services, but for the steps that a test follows or fails.
class States : public EngineTest {
protected:
    // The delays add up to 1.2 seconds over the two groups, so this leaves room for the whole
    // start-up.
    static constexpr double LONG_ENOUGH = 3.0;

    States() {
        for (const char* name : {"gameplay", "ui"}) {
            // The scenes build nothing here; being loaded only adds their names to the steps.
            host->scenes.Register(name, [this, name](Engine::SceneObject&) {
                script.Do(name);
                return nullptr;
            });
        }
        factory.Bind<BootState>([this] {
            // Analytics, consent, tracking and the service menu are scripted; the others come from
            // the project.
            const BootState::Services services{.appVersionMigration = project.appVersionMigration,
                                               .gameStateMachine = states,
                                               .performanceService = project.performanceService,
                                               .renderingSettings = project.renderingSettings,
                                               .adsController = project.adsController,
                                               .remoteConfig = project.remoteConfig,
                                               .eventTracker = project.eventTracker,
                                               .analyticsSession = project.analyticsSession,
                                               .adjustIdConfig = project.adjustIdConfig,
                                               .firebaseService = analytics,
                                               .attPresenter = tracking,
                                               .consentNotice = consent,
                                               .pushService = project.pushService,
                                               .serviceMenu = script,
                                               .splashFinished = splashFinished};
            return std::make_unique<BootState>(*host, services);
        });
        factory.Bind<PreloadGameDataState>([this] {
            const std::vector<Gameplay::ISkinsProviderConfigurator*> skins{&rings, &stick, &background};
            return std::make_unique<PreloadGameDataState>(states, project.storage, project.inventory, skins, script);
        });
        factory.Bind<MigrationState>([this] {
            const std::vector<Core::IMigration*> migrations{&undo, &stats};
            return std::make_unique<MigrationState>(states, migrations, script);
        });
        factory.Bind<LoadGameState>([this] { return std::make_unique<LoadGameState>(states, host->scenes); });
        factory.Bind<GameLoopState>([this] {
            return std::make_unique<GameLoopState>(states, project.adsController, project.renderingSettings);
        });
        // Comes last, when the factory has all five states bound.
        states.Initialize();
    }

    // Has to precede project, as options does, because the installer is constructed from both.
    const Settings settings;
    const LaunchOptions options;
    ProjectInstaller project{*host, settings, options};

    Script script;
    // Within each group the delays fall: 0.3, 0.2, 0.1. If the steps were started together, they
    // would finish in the opposite order and the lists would not match.
    Step analytics{script, "analytics", 0.3};
    Step consent{script, "consent", 0.2};
    Step tracking{script, "tracking", 0.1};
    Step rings{script, "rings", 0.3};
    Step stick{script, "stick", 0.2};
    Step background{script, "background", 0.1};
    Step undo{script, "undo"};
    Step stats{script, "stats"};
    Engine::Event<> splashFinished;
    GameStatesFactory factory;
    // Declared after the factory that it is constructed from.
    GameStateMachine states{factory};
};

// The full order: three boot services, three skin configurators, two migrations, then the two
// scenes.
const std::vector<std::string> EVERY_STEP{"analytics",  "consent", "tracking", "rings",    "stick",
                                          "background", "undo",    "stats",    "gameplay", "ui"};

TEST_F(States, WaitForTheSplashAndThenMoveOnOnce) {
    states.Enter<BootState>();
    RunSeconds(LONG_ENOUGH);
    // The boot services are done, but nothing further may start until the splash has finished.
    EXPECT_THAT(script.steps, ElementsAre("analytics", "consent", "tracking"));

    // The second round raises the event again and must not add a single step.
    for (int times = 0; times < 2; ++times) {
        splashFinished.Raise();
        RunSeconds(LONG_ENOUGH);
        EXPECT_EQ(script.steps, EVERY_STEP);
    }
}

TEST_F(States, WaitForTheServicesHoweverLongTheyTake) {
    consent.seconds = 60.0;
    states.Enter<BootState>();
    // Raised long before the services are ready, so the boot has to remember it.
    splashFinished.Raise();
    // Consent begins only after the 0.3 seconds of analytics and so ends at about 60.3. At 60 it
    // is still pending, and tracking has not begun.
    RunSeconds(consent.seconds);
    EXPECT_THAT(script.steps, ElementsAre("analytics"));

    RunSeconds(LONG_ENOUGH);
    EXPECT_EQ(script.steps, EVERY_STEP);
}

TEST_F(States, HandOnTheLaunchLinkFirstAndLaterLinksInAnyState) {
    host->lifecycle.SetLaunchLink("at launch");
    states.Enter<BootState>();
    // Checked before any time has passed: the link is handled as the state is entered, ahead of
    // the first service.
    EXPECT_THAT(script.steps, ElementsAre("at launch"));

    splashFinished.Raise();
    RunSeconds(LONG_ENOUGH);
    // Cleared so that only links that arrive after the start-up are left to compare.
    script.steps.clear();
    host->lifecycle.ActivateDeepLink("");
    host->lifecycle.ActivateDeepLink("in play");
    EXPECT_THAT(script.steps, ElementsAre("in play"));
}

// One row: the step that throws, whether the failure is reported as a crash, and a step that is
// then not run, if there is one.
struct Failure {
    std::string step;
    bool isReported;
    std::string skipped{};
};

class StatesWithAFailure : public States, public testing::WithParamInterface<Failure> {};

// A failing boot service is not reported and holds nothing up. A failing "stick" ends the skin
// configuration, so "background" is skipped, yet the migrations still run. A failing "undo" is
// reported, and "stats" runs all the same.
TEST_P(StatesWithAFailure, StillReachTheScenes) {
    const Failure& failure = GetParam();
    script.failing = failure.step;
    states.Enter<BootState>();
    splashFinished.Raise();
    RunSeconds(LONG_ENOUGH);

    std::vector<std::string> expected = EVERY_STEP;
    std::erase(expected, failure.skipped);
    EXPECT_EQ(script.steps, expected);
    // Builds a list of one name or of none, so a second report would fail as well.
    EXPECT_EQ(script.reports, std::vector<std::string>(failure.isReported ? 1 : 0, failure.step));
}

// Each row is named after its step. GoogleTest needs these names to be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(At, StatesWithAFailure,
                         testing::Values(Failure{"analytics", false}, Failure{"consent", false},
                                         Failure{"tracking", false}, Failure{"stick", true, "background"},
                                         Failure{"undo", true}),
                         [](const auto& row) { return row.param.step; });

} // namespace
} // namespace Tolva::Tests
