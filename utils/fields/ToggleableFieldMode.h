#pragma once

#include <cstdint>

namespace Vesk::Utils
{

/// How an editor presents a toggleable field's switch.
enum class ToggleableFieldMode : int32_t
{
    /// The value is always editable.
    AlwaysActive = 0,
    /// The value is editable while the switch is on.
    EnabledIfChecked = 1,
    /// The value is editable while the switch is off.
    DisabledIfChecked = 2,
};

} // namespace Vesk::Utils
