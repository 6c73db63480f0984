/*
 * Builds the ads controller from the game's services and settings, after the factories and
 * conditions it draws on and before the background-return helper that uses it.
 */
#include "ads/AdsTemplate.h"

#include "engine/runtime/Runtime.h"

namespace Tolva::Ads {

// Members are built in the order the class declares them, whatever the order here, so keep the two
// alike. The controller is given references to members built before it.
AdsTemplate::AdsTemplate(const Services& services, const AdsSettings& settings)
    : providerFactory(services.mediation, settings.mediation),
      preloaderFactory({services.bidding, services.mediation, services.runtime.Dispatcher()}, settings.bidding,
                       settings.mediation),
      conditions(services.remoteConfig, services.appValues, services.sessionValues, services.runtime.GetClock()),
      controller({.providerFactory = providerFactory,
                  .conditions = conditions,
                  .sessionValues = services.sessionValues,
                  .preloaderFactory = &preloaderFactory,
                  .isAutoLoadAd = settings.isAutoLoadAd,
                  .disableAdTypes = settings.disableAdTypes},
                 services.analytics, services.remoteConfig, services.appValues, services.gameContext),
      returnFromBackground(controller, services.runtime.GetLifecycle(), services.runtime.GetClock(),
                           services.remoteConfig, settings.returnFromBackground) {}

} // namespace Tolva::Ads
