/*
 * Follows a device from its hardware facts to what the player sees: the facts become scores, the
 * score picks a performance group, and the group sets the drawing resolution and the effects. Some
 * tests use a reference device made for easy sums, others the shipped settings. The last test
 * covers the separate service that draws fewer frames while nothing moves.
 */
#include "device/performance/HardwareInfo.h"
#include "device/performance/PerformanceService.h"
#include "device/rendering/OnDemandRenderingService.h"
#include "device/rendering/RenderingSettings.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <functional>

namespace Tolva::Tests {
namespace {

using namespace Device;
using Facts = Engine::HardwareFacts;

// Round numbers make the scores easy to work out, and a device equal to this one scores 100. Facts
// not named here keep their defaults, which the rows below change one or two at a time.
const Facts REFERENCE{.gpuMemory = 1000, .gpuMultiThread = true, .gpuShaderLevel = 50, .supportsComputeShaders = true};

class Performance : public EngineTest {
protected:
    // HardwareInfo is a singleton, so an earlier one must be destroyed first, or the new one gives
    // way to it.
    HardwareInfo& Measure(const Facts& facts) {
        return Root()
            .CreateChild("Hardware")
            .Add<HardwareInfo>(HardwareInfo::Settings{.referenceConfiguration = SimpleHardwareInfo::From(REFERENCE)},
                               facts, "id");
    }

    PerformanceService& Shipped(const Facts& facts) {
        return CreatePerformanceService(Root(), host->assets, facts, "install-7");
    }
};

TEST_F(Performance, ADeviceIsScoredAgainstTheReference) {
    // The hardware score starts as the mean of GPU, CPU and memory: two cores give (100 + 50 +
    // 100) / 3. Better parts do not lift a score above 100, as eight cores show. A handheld or a
    // missing feature then lowers the total, while the GPU and CPU scores stay as they were.
    // Shader level 45 of 50 gives 90 without a warning; 44 gives 88 with one.
    const struct {
        const char* name;
        std::function<void(Facts&)> change;
        float gpu, cpu, hardware;
        int warnings;
    } cases[] = {
        {"equal", [](Facts&) {}, 100, 100, 100, 0},
        {"handheld", [](Facts& f) { f.deviceType = Engine::DeviceType::Handheld; }, 100, 100, 70, 0},
        {"many cores", [](Facts& f) { f.processorCount = 8; }, 100, 100, 100, 0},
        {"two cores", [](Facts& f) { f.processorCount = 2; }, 100, 50, 250 / 3.0f, 0},
        {"half the memory", [](Facts& f) { f.systemMemory /= 2; }, 100, 100, 250 / 3.0f, 0},
        {"one GPU thread", [](Facts& f) { f.gpuMultiThread = false; }, 50, 100, 250 / 3.0f, 1},
        {"no shadows", [](Facts& f) { f.supportsShadows = false; }, 100, 100, 10, 1},
        {"no compute or effects", [](Facts& f) { f.supportsComputeShaders = f.supportsImageEffects = false; }, 100, 100,
         37.5f, 2},
        {"shaders 5 behind", [](Facts& f) { f.gpuShaderLevel = 45; }, 90, 100, 290 / 3.0f, 0},
        {"shaders 6 behind", [](Facts& f) { f.gpuShaderLevel = 44; }, 88, 100, 96, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Facts facts = REFERENCE;
        row.change(facts);
        HardwareInfo& info = Measure(facts);
        EXPECT_NEAR(info.UserGPUScore(), row.gpu, 1e-3);
        EXPECT_NEAR(info.UserCPUScore(), row.cpu, 1e-3);
        EXPECT_NEAR(info.UserHardwareScore(), row.hardware, 1e-3);
        // Each warning ends its own line, so the line breaks give their number.
        EXPECT_EQ(std::ranges::count(info.GetWarnings(), '\n'), row.warnings);
        // Makes room for the next row's scorer.
        info.Object().Destroy();
    }
}

TEST_F(Performance, OnlyAScoreAboveTheLimitIsHighAndASecondScorerGivesWay) {
    HardwareInfo& info = Measure(REFERENCE);
    // The score is exactly 100 here. A limit of 100 gives Low and 99.99 gives High, so the limit
    // itself still belongs to the lower group.
    for (const auto& [limit, group] : {std::pair{100.0f, PerformanceGroup::Low}, {99.99f, PerformanceGroup::High}}) {
        auto& service =
            info.Object().Add<PerformanceService>(info, PerformanceService::Settings{.upperGroupScore = limit});
        EXPECT_EQ(Await(service.CalculateGroup()), group);
        EXPECT_EQ(service.Debug_ComplexUserInfo(), "HardwareScore: 100 \nCPUScore: 100 \nGPUScore: 100 \n");
    }
    // The scorer above is still alive, so this second one is destroyed, logs one error and leaves
    // the first as the instance.
    EXPECT_TRUE(Measure({}).IsDestroyed());
    EXPECT_EQ(&HardwareInfo::Instance(host->world), &info);
    EXPECT_EQ(TakeLog(Engine::Severity::Error).size(), 1U);
}

TEST_F(Performance, ASoftwareRasteriserIsLowOnAnyComputerAndAModestGpuIsHigh) {
    // Plenty of memory and cores must not lift the server out of Low. The laptop's clock of 0
    // means that it is unknown, and it must not count as a slow processor.
    const struct {
        const char* name;
        Facts facts;
        PerformanceGroup group;
    } cases[] = {
        {"the virtual machine", {}, PerformanceGroup::Low},
        {"a server",
         {.systemMemory = 512000, .processorCount = 64, .gpuShaderLevel = 50, .maxTextureSize = 32768},
         PerformanceGroup::Low},
        {"an old laptop whose clock is unknown",
         {.systemMemory = 3700, .processorCount = 2, .processorFrequency = 0, .gpuMemory = 925, .gpuMultiThread = true},
         PerformanceGroup::High},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        PerformanceService& service = Shipped(row.facts);
        EXPECT_EQ(Await(service.CalculateGroup()), row.group);
        EXPECT_GT(service.Score(), 0.0f) << "analytics must be able to tell it from no score at all";
        EXPECT_THAT(service.Debug_ComplexUserInfo(),
                    testing::HasSubstr("DeviceType: Desktop \nDeviceID: install-7 \n"));
        service.Object().Destroy();
    }
}

TEST_F(Performance, TheGroupSetsTheDrawingResolutionThroughEveryResize) {
    PerformanceService& service = Shipped({});
    AndroidRenderingSettings settings(service, host->screen);
    int changes = 0;
    const auto subscription = settings.SettingsChanged().Subscribe([&] { ++changes; });
    // No group is known yet, so the settings wait for one, and until then the effects are
    // unavailable.
    settings.Configure();
    EXPECT_FALSE(settings.IsFxaaAvailable() || settings.IsShadowsAvailable());

    service.SetCurrentGroup(PerformanceGroup::Low);
    // In the low group the short side is drawn with 720 pixels and the long side follows. A window
    // of 500 by 1001 is enlarged: 1001 * 720 / 500 = 1441.44, cut to 1441.
    const std::pair<glm::ivec2, glm::ivec2> cases[] = {
        {{1080, 2400}, {720, 1600}}, {{500, 1001}, {720, 1441}}, {{1920, 1080}, {1280, 720}}};
    for (const auto& [window, drawing] : cases) {
        // Just the window changes here, so the drawing size has to be worked out again on every
        // resize.
        host->screen.SetSize(window);
        EXPECT_EQ(host->screen.DrawingSize(), drawing);
    }

    service.SetCurrentGroup(PerformanceGroup::High);
    host->screen.SetSize({900, 1800});
    EXPECT_EQ(host->screen.DrawingSize(), glm::ivec2(900, 1800));
    EXPECT_TRUE(settings.IsFxaaAvailable() && settings.IsShadowsAvailable());
    // The refused group must not be announced either, which keeps the changes at 2, one for Low
    // and one for High.
    EXPECT_THROW(service.SetCurrentGroup(PerformanceGroup::NotDetermined), std::out_of_range);
    EXPECT_EQ(changes, 2);
}

TEST_F(Performance, AGroupKnownBeforehandIsAppliedAtOnceAndNoLaterGroupIsAwaited) {
    PerformanceService& service = Shipped({});
    // The group is set before Configure, which then applies it at once: 1080 by 1920 becomes 720
    // by 1280. In this case the settings do not listen for later groups, so High changes nothing.
    service.SetCurrentGroup(PerformanceGroup::Low);
    host->screen.SetSize({1080, 1920});
    AndroidRenderingSettings settings(service, host->screen);
    settings.Configure();
    EXPECT_EQ(host->screen.DrawingSize(), glm::ivec2(720, 1280));

    service.SetCurrentGroup(PerformanceGroup::High);
    EXPECT_EQ(host->screen.DrawingSize(), glm::ivec2(720, 1280));
}

TEST_F(Performance, EverySecondFrameIsDrawnUnlessAnAnimationRunsOrTheSwitchIsOff) {
    auto& service = Root().CreateChild("On demand").Add<OnDemandRenderingService>();
    // Runs two frames first, so that the service has had its update before the interval is read.
    const auto interval = [&] {
        RunFrames(2);
        return host->runtime.Pacing().RenderFrameInterval();
    };
    // Stopping with no animation running must not count below zero, or the next start would not be
    // enough to reach an interval of 1.
    service.StopAnimation();
    EXPECT_EQ(interval(), 2);
    service.StartAnimation();
    EXPECT_EQ(interval(), 1);
    service.StartAnimation();
    // Two animations were started and added to the first, so one stop leaves others running and
    // every frame is still drawn. Reset forgets them all.
    service.StopAnimation();
    EXPECT_EQ(interval(), 1);
    service.Reset();
    EXPECT_EQ(interval(), 2);

    // With the switch off every frame is drawn although no animation runs, and switching it on
    // again restores the interval of 2.
    OnDemandRenderingService::SetIsEnabled(host->world, false);
    EXPECT_EQ(interval(), 1);
    OnDemandRenderingService::SetIsEnabled(host->world, true);
    EXPECT_EQ(interval(), 2);
}

} // namespace
} // namespace Tolva::Tests
