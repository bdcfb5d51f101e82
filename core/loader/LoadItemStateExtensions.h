#pragma once

#include <string>

#include "core/loader/LoadItemState.h"
#include "platform/math/Color.h"

namespace Vesk::Loader
{

/// Texts and colours of the load item states, for the loading display.
class LoadItemStateExtensions
{
public:
    /// One letter per state in its colour ("U" blue, "P" red, "L" yellow, "C" lime; "X" for other values).
    static std::string GetColoredShortString(LoadItemState state);
    /// The state's colour (aqua, orange, yellow, green; transparent black for other values).
    static Engine::Color GetColor(LoadItemState state);
};

} // namespace Vesk::Loader
