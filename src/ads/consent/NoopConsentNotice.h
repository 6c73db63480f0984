#pragma once

#include "ads/consent/ConsentNoticeUtils.h"
#include "contracts/ads/IConsentNotice.h"
#include "core/logging/DevLog.h"

namespace Tolva::Ads {

/// The editor's consent step: it asks nothing, and takes consent as given.
class NoopConsentNotice final : public IConsentNotice {
public:
    ConsentStatus Status() const override { return ConsentStatus::Accepted; }

    Engine::Task<> CheckConsentStatus() override {
        Core::DevLog::Info(ConsentNoticeUtils::ConsentCategory, "Cant show consent notice in edit mode");
        return Engine::CompletedTask();
    }
};

} // namespace Tolva::Ads
