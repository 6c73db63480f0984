#pragma once

#include "engine/scene/Component.h"

namespace Tolva::Screens {

/// Lets only the top one of the popups under its object be seen: every popup under a shown one is covered, veil and
/// all, and comes back as it is when nothing over it is shown any more. Whoever shows or hides a popup need not know.
///
/// A popup that fades in over a seen one covers it once it is fully shown, so that the two cross over; one that is
/// covered already stays so meanwhile. A popup that fades out uncovers the one under it at once.
class UIPopupStack final : public Engine::Component {
private:
    void LateUpdate() override;
};

} // namespace Tolva::Screens
