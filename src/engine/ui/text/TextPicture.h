#pragma once

#include "engine/render/Bitmap.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextStyle.h"

#include <vector>

namespace Tolva::Engine {

/// Draws laid-out text with its outline and underlines. The block of lines lies in the middle of the picture.
Bitmap DrawTextPicture(const Font& font, const std::vector<TextPiece>& pieces, const TextLayout& layout,
                       const TextStyle& style, float pixelsPerUnit);

} // namespace Tolva::Engine
