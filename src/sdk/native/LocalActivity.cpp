/*
 * Stands in for the platform's host and its bridge on a desktop-like engine. LocalActivity makes
 * bridges that answer from the application, screen, system and asset services in its Parts, with a
 * few answers set by NativeBridgeSettings. Most calls answer at once; the advertising id alone
 * goes to a listener through the worker pool, after an optional wait. Device and advertising ids
 * are both derived from the install identifier, so nothing has to be stored for them here.
 */
#include "sdk/native/LocalActivity.h"

#include "engine/assets/AssetFiles.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/ISystem.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SettingsSection.h"
#include "engine/runtime/Waits.h"
#include "engine/runtime/WorkerPool.h"
#include "engine/text/LanguageTag.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Tolva::Sdk {
namespace {

class NativeBridge final : public INativeBridge {
public:
    // NewBridge compares against this text exactly, so a caller has to ask for this very name.
    static constexpr std::string_view CLASS_NAME = "com.harrowdell.mobile.utilities.NativeBridge";

    NativeBridge(const LocalActivity::Parts& parts, const NativeBridgeSettings& settings)
        : parts(parts), settings(settings) {}

    int VersionCode() override { return parts.application.buildNumber; }
    bool IsTV() override { return false; }
    int SdkVersion() override { return settings.sdkVersion; }

    bool IsTablet() override {
        constexpr float NARROWEST_TABLET_INCHES = 3.0f;
        const auto shorterSide = static_cast<float>(std::min(parts.screen.Width(), parts.screen.Height()));
        // The shorter side decides, so turning the device changes nothing. 1600 pixels at 320 dpi
        // are 5 inches, a tablet; 1080 at 420 dpi are about 2.6, not one.
        return shorterSide / parts.screen.Dpi() >= NARROWEST_TABLET_INCHES;
    }

    std::optional<std::string> RegionCode() override {
        const std::optional<Engine::LanguageTag> tag = Engine::LanguageTag::Parse(Locale());
        // A locale that does not parse and a tag without a region both give no region.
        return tag && !tag->region.empty() ? std::optional(tag->region) : std::nullopt;
    }

    /// The whole locale, where it is no language tag.
    std::string PreferredLanguage() override {
        const std::optional<Engine::LanguageTag> tag = Engine::LanguageTag::Parse(Locale());
        return tag ? tag->language : Locale();
    }

    std::string NetworkAcceptLanguages() override {
        // The locale pt-BR gives "pt-BR;q=1, pt;q=0.9". Without a region the language alone would
        // only repeat the locale, so en gives "en;q=1".
        return RegionCode() ? fmt::format("{};q=1, {};q=0.9", Locale(), PreferredLanguage()) : Locale() + ";q=1";
    }

    std::optional<std::string> TimeZone() override { return parts.system.Facts().timeZone; }
    // Half of the 32 digits, which leaves 16.
    std::optional<std::string> GetAndroidId() override { return IdFor("device").substr(0, 16); }

    void GetGoogleAdId(std::shared_ptr<IOnGoogleAdIdRead> listener) override {
        if (settings.advertisingIdLatency > 0.0) {
            // The lambda keeps the listener alive through the wait, and also uses this bridge,
            // which is why the task is started in the bridge's own scope.
            const auto answer = [this, listener] { AnswerFromWorker(listener); };
            // Real time, so the wait does not depend on the game's time scale.
            tasks.Start(Engine::After(settings.advertisingIdLatency, answer, Engine::TimeKind::Real));
        } else {
            AnswerFromWorker(listener);
        }
    }

    std::string CacheDirectory() override { return parts.system.Facts().cacheDirectory; }
    std::string ApplicationSupportDirectory() override { return parts.application.dataDirectory; }

    std::optional<std::string> AssetsFileContent(std::string_view fileName) override {
        return parts.assets.TryRead(fileName);
    }

    std::optional<std::vector<std::uint8_t>> AssetsFileBytes(std::string_view fileName) override {
        const auto content = AssetsFileContent(fileName);
        if (!content) {
            return std::nullopt;
        }
        // Copies the file byte for byte; an empty file gives an empty vector, while a file that
        // cannot be read has already given nothing.
        return std::vector<std::uint8_t>(content->begin(), content->end());
    }

    bool CanOpenUrl(std::string_view url) override { return parts.system.CanOpenUrl(url); }

private:
    const std::string& Locale() const { return parts.system.Facts().locale; }

    /// Thirty-two hexadecimal digits that stay the same for the install, and differ for each purpose.
    std::string IdFor(std::string_view purpose) const {
        // The purpose is part of the hashed text, so "device:" and "advertising:" lead to
        // different digits for one install.
        return Engine::ToHex(Engine::Md5(fmt::format("{}:{}", purpose, parts.installIdentifier)));
    }

    void AnswerFromWorker(const std::shared_ptr<IOnGoogleAdIdRead>& listener) {
        if (!settings.hasAdvertisingId) {
            // A bare nullptr picks the overload that takes an object, because a pointer conversion
            // ranks above building a string.
            parts.workers.Run([listener] { listener->OnGoogleAdIdRead(nullptr); });
            return;
        }
        std::string id = IdFor("advertising");
        // Gives the digits the usual 8-4-4-4-12 grouping. The positions must rise, as each one
        // counts the hyphens already put in: 13 is 8 digits, one hyphen and 4 more digits. The
        // result has 36 characters.
        for (const std::size_t hyphen : {8, 13, 18, 23}) {
            id.insert(hyphen, 1, '-');
        }
        // Even without a wait the answer goes through a worker, so a listener must be ready for a
        // call off its own thread. The id is captured by value because this function may have
        // returned by then.
        parts.workers.Run([listener, id] { listener->OnGoogleAdIdRead(id); });
    }

    // References, not copies: what they refer to must outlive the bridge, and a change to it shows
    // in the next answer.
    const LocalActivity::Parts& parts;
    const NativeBridgeSettings& settings;
    Engine::TaskScope tasks;
};

} // namespace

void NativeBridgeSettings::Read(Engine::SettingsSection& section) {
    section.Read("sdk_version", sdkVersion);
    section.Read("has_advertising_id", hasAdvertisingId);
    section.ReadSeconds("advertising_id_latency", advertisingIdLatency);
}

LocalActivity::LocalActivity(Parts parts, const NativeBridgeSettings& settings)
    : parts(std::move(parts)), settings(settings) {}

std::unique_ptr<INativeBridge> LocalActivity::NewBridge(std::string_view className) {
    // Fails before anything is made, so a wrong name leaves no half-built bridge.
    if (className != NativeBridge::CLASS_NAME) {
        throw std::runtime_error(fmt::format("the app's package has no class {}", className));
    }
    return std::make_unique<NativeBridge>(parts, settings);
}

} // namespace Tolva::Sdk
