#pragma once

#include "platform/object/Any.h"

namespace Vesk::View
{

/// What a window hands to whoever opened it when it closes.
struct WindowReturnData
{
    /// The window's result (for confirmation windows a bool, true when confirmed); null without one.
    Engine::Any Result;
};

} // namespace Vesk::View
