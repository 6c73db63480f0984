#pragma once

#include "ads/privacy/AttSettings.h"
#include "ads/privacy/PrivacyLinks.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <utility>

namespace Tolva::Engine {
class Button;
class ClickArea;
class Text;
} // namespace Tolva::Engine

namespace Tolva::Ads {

/// The terms and the privacy policy, for a platform that wants them accepted before its tracking prompt.
class UIPrivacyView final : public Engine::Component {
public:
    struct Parts {
        AttSettings attSettings;
        Engine::Button& agreeButton;
        Engine::Text& descriptionText;
        Engine::ClickArea& descriptionArea;
        std::string descriptionLocalizationKey;
        std::string termsLocalizationKey;
        std::string policyLocalizationKey;
        std::string descriptionLinkStyle{PrivacyLinks::DEFAULT_STYLE};
    };

    /// Its object is inactive.
    static UIPrivacyView& Instantiate(Engine::SceneObject& parent, const AttSettings& attSettings,
                                      Engine::ISystem& system, const Engine::Localization& localization);
    UIPrivacyView(Parts parts, Engine::ISystem& system, const Engine::Localization& localization)
        : parts(std::move(parts)), system(system), localization(localization) {}

    /// Whether the player has agreed.
    bool Allowed() const { return allowed; }

private:
    void Awake() override;
    void OnDescriptionClicked(glm::vec2 point);

    Parts parts;
    Engine::ISystem& system;
    const Engine::Localization& localization;
    bool allowed = false;
    Engine::Subscriptions listeners;
};

} // namespace Tolva::Ads
