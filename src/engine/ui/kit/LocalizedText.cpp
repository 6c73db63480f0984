/*
 * Looks up the key in the current Theme's strings, so a Theme must exist before this is enabled.
 */
#include "engine/ui/kit/LocalizedText.h"

#include "engine/text/Localization.h"
#include "engine/ui/kit/Theme.h"
#include "engine/ui/text/Text.h"

namespace Tolva::Engine {

void LocalizedText::Refresh() {
    const Localization& strings = Theme::Current().Strings();
    label.SetText(argument ? strings.Get(key, argument()) : strings.Get(key));
}

} // namespace Tolva::Engine
