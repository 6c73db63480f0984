#pragma once

#include "backend/BackendSettings.h"
#include "device/support/SupportSettings.h"
#include "engine/platform/DeviceSettings.h"
#include "sdk/ServiceFaults.h"
#include "sdk/attribution/LocalAttribution.h"
#include "sdk/bidding/LocalHeaderBiddingSdk.h"
#include "sdk/consent/LocalConsentSdk.h"
#include "sdk/mediation/LocalMediationSettings.h"
#include "sdk/native/LocalActivity.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "sdk/review/LocalReviewSdk.h"
#include "servicemenu/handshake/ServiceRequestSubscriber.h"

#include <filesystem>
#include <optional>

namespace Tolva::App {

/// The settings file: a section for each thing that can be set. docs/settings.md lists the keys.
struct Settings {
    Backend::BackendSettings backend;
    Sdk::RemoteConfigSettings remoteConfig;
    Sdk::ServiceFaults analytics;
    Sdk::AttributionSettings attribution;
    Engine::DeviceSettings device;
    Sdk::LocalMediationSettings ads;
    Sdk::LocalHeaderBiddingSettings headerBidding;
    Sdk::LocalConsentSettings consent;
    Sdk::NativeBridgeSettings native;
    Sdk::ServiceFaults notifications;
    Device::SupportSettings support;
    Sdk::ServiceFaults helpDesk;
    Sdk::ReviewSettings review;
    ServiceMenu::ServiceMenuSettings serviceMenu;

    void Read(Engine::SettingsSection& section);

    /// Reads the given file, or else the user's own, which may be absent.
    /// Throws std::runtime_error with a line that names the file and what is wrong in it.
    static Settings Load(const std::optional<std::filesystem::path>& file);
};

} // namespace Tolva::App
