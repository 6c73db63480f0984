/*
 * Ties the local mediation service together: start-up, privacy flags, screen metrics and the
 * report behind the debugger page. The ad formats share one `network` record, so the outcome of
 * `Initialize` decides whether their loads can succeed. Consent choices go to the key-value store
 * as well as the journal, while the user id is kept in memory and noted in the journal. The report
 * is put together from this state on request.
 */
#include "sdk/mediation/LocalMediationSdk.h"

#include "engine/platform/Screen.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "sdk/mediation/views/BannerAdView.h"
#include "sdk/mediation/views/MediationDebuggerView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Tolva::Sdk {

namespace {

constexpr std::string_view HAS_USER_CONSENT = "has_user_consent";
constexpr std::string_view DO_NOT_SELL = "do_not_sell";

// Puts the flags under a common prefix in the store, as in "mediation_sdk.do_not_sell".
std::string KeyOf(std::string_view flag) {
    return fmt::format("mediation_sdk.{}", flag);
}

std::string YesOrNo(bool value) {
    return value ? "yes" : "no";
}

MediationReport::UnitState StateOf(const LocalAdUnits::Unit& unit) {
    using enum MediationReport::UnitState;
    // The order matters, because several can be true at once: a unit on screen that is loading its
    // next ad counts as showing, and an old error counts only when nothing else applies.
    if (unit.isShowing) {
        return Showing;
    }
    if (unit.ad) {
        return Ready;
    }
    if (unit.isLoading) {
        return Loading;
    }
    return unit.lastError ? Failed : Idle;
}

} // namespace

LocalMediationSdk::LocalMediationSdk(Engine::World& world, const Engine::AssetFiles& assets,
                                     Engine::KeyValueStore& store, const std::filesystem::path& dataDirectory,
                                     LocalMediationSettings settings)
    : world(world), store(store), network{std::move(settings), JsonLinesFile(dataDirectory / "mediation.jsonl",
                                                                             world.GetRuntime().Workers())},
      stage(world, assets) {}

bool LocalMediationSdk::IsTablet() const {
    // A window has no true size, so its shape decides: phones are at most 2:3, tablets about 3:4.
    constexpr float SQUAREST_PHONE = 0.7f;
    const float aspect = world.GetScreen().Aspect();
    // Taking the smaller ratio makes orientation irrelevant. A 1920 by 1080 window gives 0.5625, a
    // phone; 1024 by 768 gives 0.75, a tablet. A value in the settings overrides the shape.
    return network.settings.tablet.value_or(std::min(aspect, 1 / aspect) > SQUAREST_PHONE);
}

float LocalMediationSdk::AdaptiveBannerHeight() const {
    // Callers multiply by a whole number of pixels for each dp, as on a phone; a window may have any fraction.
    const Engine::Screen& screen = world.GetScreen();
    // Dividing by the rounded scale lets the caller's multiplication give back the true pixel
    // height. At 1.4 pixels per dp and 70 pixels the divisor is 1 and the result 70. A scale of
    // 0.4 would round to 0, so the divisor is held at 1 or more.
    return BannerAdView::PixelHeight(screen) / std::max(1.0f, std::nearbyint(BannerAdView::PixelsPerDp(screen)));
}

void LocalMediationSdk::Initialize(std::span<const std::string> adUnitIds) {
    network.Note({{"event", "start"}, {"units", std::vector(adUnitIds.begin(), adUnitIds.end())}});
    tasks.Start(Engine::After(0, [this] {
        // Set before the event, so that listeners already see the outcome. Loads that finish
        // earlier fail as not started.
        network.isStarted = !network.settings.startFailure;
        initialized.RaiseGuarded({network.isStarted});
    }));
}

void LocalMediationSdk::SetHasUserConsent(bool value) {
    SetFlag(HAS_USER_CONSENT, value);
}

void LocalMediationSdk::SetDoNotSell(bool value) {
    SetFlag(DO_NOT_SELL, value);
}

void LocalMediationSdk::SetFlag(std::string_view name, bool value) {
    network.Note({{"event", name}, {"value", value}});
    store.SetInt(KeyOf(name), value ? 1 : 0);
    // Flushed with each change, so the choice does not wait for some later save.
    store.Flush();
}

std::string LocalMediationSdk::DescribeFlag(std::string_view name) const {
    // A flag that was never set is told apart from one set to false, which is stored as 0.
    return store.HasKey(KeyOf(name)) ? YesOrNo(store.GetInt(KeyOf(name)) == 1) : "not set";
}

void LocalMediationSdk::SetUserId(std::string_view id) {
    userId = id;
    network.Note({{"event", "user_id"}, {"value", id}});
}

void LocalMediationSdk::ShowMediationDebugger() {
    if (!debugger) {
        // The view gets a callback, not a finished report, so it can ask for fresh figures while
        // it is open.
        debugger = MediationDebuggerView::Instantiate(world, [this] { return Report(); }).Object();
    }
}

MediationReport LocalMediationSdk::Report() const {
    MediationReport report;
    report.facts = {
        {"Started", YesOrNo(network.isStarted)},
        {"User consent", DescribeFlag(HAS_USER_CONSENT)},
        {"Do not sell", DescribeFlag(DO_NOT_SELL)},
        {"Muted", YesOrNo(isMuted)},
        {"Tablet", YesOrNo(IsTablet())},
        {"User id", userId.empty() ? "not set" : userId},
    };
    for (const LocalAdUnits* units : {&banners.Units(), &interstitials.Units(), &rewardedAds.Units()}) {
        if (units->All().empty()) {
            // A format whose units have not been touched still gets a row, with no id.
            report.units.push_back({.format = units->Format()});
        }
        for (const auto& [id, unit] : units->All()) {
            const auto& error = unit.lastError;
            // The error text stays until the next load finishes, so a unit that is loading again
            // can still show its last failure.
            report.units.push_back({units->Format(), id, StateOf(unit), unit.loads, unit.impressions,
                                    error ? fmt::format("{} ({})", error->message, error->code) : ""});
        }
    }
    return report;
}

} // namespace Tolva::Sdk
