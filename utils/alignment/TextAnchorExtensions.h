#pragma once

#include "platform/ui/TextAnchor.h"
#include "utils/alignment/HorizontalAlignment.h"
#include "utils/alignment/VerticalAlignment.h"

namespace Vesk::Utils::TextAnchorExtensions
{

/// The anchor's row: Top, Middle or Bottom; Middle for a value outside the nine anchors.
VerticalAlignment GetVerticalAlignment(Engine::TextAnchor anchor);
/// The anchor's column: Left, Center or Right; Center for a value outside the nine anchors.
HorizontalAlignment GetHorizontalAlignment(Engine::TextAnchor anchor);

} // namespace Vesk::Utils::TextAnchorExtensions
