#pragma once

#include "utils/fields/ToggleableFieldMode.h"

namespace Vesk::Utils
{

/// Tells an editor how to present a toggleable field's switch (attach with MemberAttribute); the running system
/// does not read it.
class ToggleableFieldSettingsAttribute
{
public:
    /// An attribute carrying `mode`.
    explicit ToggleableFieldSettingsAttribute(ToggleableFieldMode mode) : _mode(mode) {}

    /// The presentation mode.
    ToggleableFieldMode Mode() const { return _mode; }

private:
    ToggleableFieldMode _mode;
};

} // namespace Vesk::Utils
