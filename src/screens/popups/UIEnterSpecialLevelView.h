/*
 * Declares the popup that offers a special level, along with its table of preview pictures and the
 * services it needs. It is set up in two steps: Instantiate makes the nodes and the view, then
 * Construct hands over the services, which has to happen before the first show.
 */
#pragma once

#include "contracts/gameplay/LevelLayoutType.h"
#include "engine/ui/Image.h"
#include "screens/popups/UIPopupView.h"

#include <optional>
#include <utility>
#include <vector>

namespace Tolva::Analytics {
class IAnalyticsTracker;
}

namespace Tolva::Engine {
class AssetFiles;
class Button;
class Localization;
class Text;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {
class ILevelsController;
class ISpecialLevelsController;
class ISpecialModeService;
struct LevelIndex;
} // namespace Tolva::Gameplay

namespace Tolva::Screens {

/// Invites the player to a special level, or back to the one in progress. Closing it gives that level up.
class UIEnterSpecialLevelView final : public UIPopupView {
public:
    // One row of the table from layout to picture. A layout may have no row.
    struct PreviewSettings {
        Gameplay::LevelLayoutType layoutType;
        Engine::SpriteRef sprite;
    };

    struct Parts {
        Engine::CanvasGroup& canvasGroup;
        Engine::Image& levelPreviewImage;
        std::vector<PreviewSettings> previewSettings;
        Engine::Button& closeButton;
        Engine::Button& openButton;
        Engine::Text& openButtonText;
    };

    // Holds references only, so the services must outlive the view.
    struct Services {
        Gameplay::ISpecialModeService& specialModeService;
        const Gameplay::ISpecialLevelsController& specialLevelsController;
        const Gameplay::ILevelsController& levelsController;
        Analytics::IAnalyticsTracker& analyticsTracker;
        const Engine::Localization& localization;
    };

    static UIEnterSpecialLevelView& Instantiate(Engine::SceneObject& parent, const Engine::AssetFiles& assets);
    // Moving the parts saves a copy of the preview table. The base reads the canvas group first,
    // as bases are initialised before members.
    explicit UIEnterSpecialLevelView(Parts parts) : UIPopupView(parts.canvasGroup), parts(std::move(parts)) {}
    // A struct of references cannot be assigned, hence the emplace. A second call replaces the
    // whole set.
    void Construct(const Services& value) { services.emplace(value); }

    void Show() override;
    UIPopup PopupId() const override { return UIPopup::EnterSpecialLevel; }

private:
    using InvitationEvent = void (*)(Analytics::IAnalyticsTracker&, const Gameplay::LevelIndex& special,
                                     const Gameplay::LevelIndex& main);

    void OnEnable() override;
    void OnDisable() override;
    void OnOpen();
    void OnClose();
    void Track(InvitationEvent event) const;

    Parts parts;
    std::optional<Services> services;
    Engine::Subscriptions handlers;
};

} // namespace Tolva::Screens
