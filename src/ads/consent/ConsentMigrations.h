#pragma once

#include "contracts/ads/IAdsController.h"
#include "contracts/core/IPreferences.h"
#include "core/migrations/MigrationBase.h"
#include "sdk/consent/IConsentSdk.h"

namespace Tolva::Ads {

/// Drops whatever consent an earlier version left with the consent service, so that the player is asked afresh.
class SfbxConsentMigration final : public Core::MigrationBase {
public:
    SfbxConsentMigration(Core::IPrefsPersistence& persistence, Sdk::IConsentSdk& consentSdk)
        : MigrationBase(persistence, "sfbx_consent_migration"), consentSdk(consentSdk) {}

private:
    void Migration() override { consentSdk.Reset(); }

    Sdk::IConsentSdk& consentSdk;
};

/// Hands the consent stored in the preferences to the ads, for a player who is shown no form.
class ApplovinConsentMigration final : public Core::MigrationBase {
public:
    ApplovinConsentMigration(Core::IPrefsPersistence& persistence, const Core::IPreferences& preferences,
                             IAdsController& adsController)
        : MigrationBase(persistence, "applovin_admob_ump_consent_migration"), preferences(preferences),
          adsController(adsController) {}

private:
    void Migration() override;

    const Core::IPreferences& preferences;
    IAdsController& adsController;
};

} // namespace Tolva::Ads
