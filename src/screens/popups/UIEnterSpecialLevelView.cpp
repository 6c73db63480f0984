/*
 * Fits the invitation to the state of the special level at every show, and turns its two buttons
 * into playing or skipping that level. Construct must have supplied the services before the first
 * show, since showing and both answers read them.
 */
#include "screens/popups/UIEnterSpecialLevelView.h"

#include "analytics/AnalyticsTrackerExtension.h"
#include "contracts/gameplay/ISpecialLevelsController.h"
#include "contracts/gameplay/ISpecialModeService.h"
#include "engine/text/Localization.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/text/Text.h"

#include <algorithm>

namespace Tolva::Screens {

namespace Events = Analytics::AnalyticsTrackerExtension;

void UIEnterSpecialLevelView::Show() {
    UIPopupView::Show();
    const bool isInProgress = services->specialModeService.IsLevelInProgress();
    Track(isInProgress ? Events::TrackSpecialLevelPopupContinue : Events::TrackSpecialLevelPopupShow);

    // The first entry with the level's layout wins. Without one, the image is cleared and switched
    // off, so that no picture from an earlier show remains.
    const auto preview = std::ranges::find(parts.previewSettings, services->specialModeService.LevelLayoutType(),
                                           &PreviewSettings::layoutType);
    const bool hasPreview = preview != parts.previewSettings.end();
    parts.levelPreviewImage.SetSprite(hasPreview ? preview->sprite : nullptr);
    parts.levelPreviewImage.SetEnabled(hasPreview);

    parts.openButtonText.SetText(services->localization.Get(isInProgress ? "special_level.enter_popup.continue"
                                                                         : "special_level.enter_popup.play"));
}

void UIEnterSpecialLevelView::OnEnable() {
    handlers += parts.openButton.Clicked().Subscribe([this] { OnOpen(); });
    handlers += parts.closeButton.Clicked().Subscribe([this] { OnClose(); });
}

void UIEnterSpecialLevelView::OnDisable() {
    UIPopupView::OnDisable();
    handlers.Clear();
}

void UIEnterSpecialLevelView::OnOpen() {
    // Tracking comes first, so the event carries the level indices as they stand before the
    // service acts. OnClose keeps the same order.
    Track(Events::TrackSpecialLevelPopupTap);
    services->specialModeService.Play();
    Hide();
}

void UIEnterSpecialLevelView::OnClose() {
    Track(Events::TrackSpecialLevelPopupSkip);
    services->specialModeService.SkipLevel();
    Hide();
}

void UIEnterSpecialLevelView::Track(InvitationEvent event) const {
    event(services->analyticsTracker, services->specialLevelsController.LevelIndex(),
          services->levelsController.LevelIndex());
}

} // namespace Tolva::Screens
