/*
 * Works out from the region whether a player must be asked, shows the form, and keeps the answer
 * in the store. Update has to succeed before a form can appear; until then the state is Unknown.
 * The need for consent is held in memory and the answer is stored, so each launch needs an Update
 * but not a new answer. Handlers run on a worker.
 */
#include "sdk/consent/LocalConsentSdk.h"

#include "engine/platform/Crypto.h"
#include "engine/platform/SettingsSection.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/runtime/WorkerPool.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/LanguageTag.h"
#include "sdk/consent/ConsentFormView.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace Tolva::Sdk {

namespace {

constexpr std::string_view ANSWER_KEY = "consent_sdk.answer";
constexpr std::string_view ACCEPTED = "accepted";
constexpr std::string_view REFUSED = "refused";

constexpr int FORM_ERROR = 1;
constexpr int CONNECTION_ERROR = 2;

// The match is exact, capitals included. An empty region matches nothing, so a player whose locale
// is a bare "en" is not asked.
bool IsRegulated(std::string_view region) {
    // clang-format off
    static constexpr std::string_view REGIONS[] = {
        "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GR", "HR", "HU", // The EU,
        "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK",
        "AX", "GF", "GP", "MF", "MQ", "RE", "YT", // its regions that have codes of their own,
        "IS", "LI", "NO",                         // the rest of the EEA,
        "GB", "CH",                               // the UK and Switzerland.
    };
    // clang-format on
    return std::ranges::find(REGIONS, region) != std::end(REGIONS);
}

/// "AT" of "de-AT"; empty for a bare language, or a text that is no language tag.
std::string RegionOf(const std::string& locale) {
    const std::optional<Engine::LanguageTag> tag = Engine::LanguageTag::Parse(locale);
    return tag ? tag->region : "";
}

} // namespace

void LocalConsentSettings::Read(Engine::SettingsSection& section) {
    section.Read("region", region);
    section.ReadSeconds("latency", latency);
    section.Read("no_connection", noConnection);
    section.Read("form_failure", formFailure);
    const auto isCapital = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
    // IsRegulated knows only codes of this form, so "de" or "DEU" would otherwise pass for a
    // country without the rule.
    if (region && (region->size() != 2 || !std::ranges::all_of(*region, isCapital))) {
        section.Reject("region", "must be two capital letters");
    }
}

LocalConsentSdk::LocalConsentSdk(Engine::World& world, Engine::KeyValueStore& store,
                                 const std::filesystem::path& dataDirectory, Device device,
                                 LocalConsentSettings settings)
    : world(world), store(store), device(std::move(device)), settings(std::move(settings)),
      journal(dataDirectory / "consent.jsonl", world.GetRuntime().Workers()) {}

void LocalConsentSdk::Update(const ConsentRequestParameters& parameters, Handler onCompleted) {
    const std::string region = settings.region.value_or(RegionOf(device.locale));
    const std::string hashedId = Engine::ToHex(Engine::Md5(device.uniqueIdentifier));
    // Both the debug geography and a listed id are needed, and the id must match ToHex's text
    // exactly. This can only add a need for consent: a listed device in "US" is asked, but no
    // setting here exempts one in "DE".
    const bool pretendsEea = parameters.debugGeography == DebugGeography::Eea &&
                             std::ranges::count(parameters.testDeviceHashedIds, hashedId) > 0;
    journal.Append({{"event", "update"}, {"region", region}, {"hashed_id", hashedId}});
    tasks.Start(FinishUpdate(pretendsEea || IsRegulated(region), std::move(onCompleted)));
}

Engine::Task<> LocalConsentSdk::FinishUpdate(bool isRegulated, Handler onCompleted) {
    co_await Engine::Delay(settings.latency, Engine::TimeKind::Real);
    // A failed update leaves isConsentNeeded alone, so what an earlier one found still holds.
    if (settings.noConnection) {
        CallBack(std::move(onCompleted), ConsentError{CONNECTION_ERROR, "No connection."});
        co_return;
    }
    isConsentNeeded = isRegulated;
    CallBack(std::move(onCompleted), std::nullopt);
}

ConsentState LocalConsentSdk::State() const {
    if (!isConsentNeeded) {
        return ConsentState::Unknown;
    }
    if (!*isConsentNeeded) {
        return ConsentState::NotRequired;
    }
    // Any stored text other than the two known answers, an empty one included, counts as not yet
    // answered.
    return Answer() == ACCEPTED || Answer() == REFUSED ? ConsentState::Obtained : ConsentState::Required;
}

// A refusal is Obtained as well, so the state alone does not decide. Unknown and Required both
// give false.
bool LocalConsentSdk::CanRequestAds() const {
    return State() == ConsentState::NotRequired || (State() == ConsentState::Obtained && Answer() == ACCEPTED);
}

void LocalConsentSdk::LoadAndShowConsentFormIfRequired(Handler onDismissed) {
    tasks.Start(RunForm(std::move(onDismissed)));
}

// Calls onDismissed on each path. When the state is not Required, it reports no error and shows
// nothing, which also covers a call made before any successful Update.
Engine::Task<> LocalConsentSdk::RunForm(Handler onDismissed) {
    std::optional<ConsentError> error;
    if (State() == ConsentState::Required && settings.formFailure) {
        error = ConsentError{FORM_ERROR, "The form could not be loaded."};
    } else if (State() == ConsentState::Required) {
        auto asking = ConsentFormView::Instantiate(world).WaitForAnswer();
        const bool hasAccepted = co_await asking;
        const std::string_view answer = hasAccepted ? ACCEPTED : REFUSED;
        // Stored before the handler is called, so that State and CanRequestAds already go by the
        // new answer when it runs.
        store.SetString(ANSWER_KEY, answer);
        store.Flush();
        journal.Append({{"event", "answer"}, {"value", answer}});
    }
    CallBack(std::move(onDismissed), std::move(error));
}

// Forgets the need as well as the answer, so the state is Unknown and no form appears until the
// next successful Update.
void LocalConsentSdk::Reset() {
    isConsentNeeded.reset();
    store.DeleteKey(ANSWER_KEY);
    store.Flush();
    journal.Append({{"event", "reset"}});
}

std::string LocalConsentSdk::Answer() const {
    return store.GetString(ANSWER_KEY);
}

// The lambda owns the handler and the error, since the calling coroutine may be gone when the
// worker gets to them. The handler must not be empty, and the error it is given lasts only for the
// call.
void LocalConsentSdk::CallBack(Handler handler, std::optional<ConsentError> error) {
    world.GetRuntime().Workers().Run([handler = std::move(handler), error = std::move(error)] { handler(error); });
}

} // namespace Tolva::Sdk
