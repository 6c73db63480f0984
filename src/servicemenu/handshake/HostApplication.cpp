/*
 * Takes a link through one of two steps, depending on whether a token is awaited: it either asks
 * the companion for an exchange or checks the answer.
 */
#include "servicemenu/handshake/HostApplication.h"

#include "engine/platform/Crypto.h"
#include "engine/runtime/ErrorLog.h"

namespace Tolva::ServiceMenu {

bool HostApplication::Handle(const Engine::Uri& uri) {
    // Taken out before anything can return or throw, so a token serves for one link. If Subscribe
    // gives none, the next action link starts over.
    const auto expected = std::exchange(expectedToken, std::nullopt);
    try {
        const ApplicationUris uris(info);
        const ServiceMenuAction action = uris.ServiceMenuActionFrom(uri);
        if (action == ServiceMenuAction::Unknown) {
            return false;
        }
        if (!expected) {
            expectedToken = serviceApplication.Subscribe(action, info);
        } else if (Engine::EqualInConstantTime(uris.SubscribeTokenFrom(uri).value_or(""), *expected) && performAction) {
            performAction(action);
        }
        return true;
    } catch (const std::exception& exception) {
        Engine::ErrorLog::Error(Engine::Describe(exception));
        return false;
    }
}

} // namespace Tolva::ServiceMenu
