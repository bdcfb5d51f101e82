#pragma once

#include "core/reboot/ARebootAttribute.h"

namespace Vesk::Core::GlobalManager::Reboot
{

/// Marks a static field or property to be reset to null (or its type's default) by the soft reboot.
class ClearOnRebootAttribute : public ARebootAttribute
{
public:
    /// Order 0.
    ClearOnRebootAttribute() = default;
    /// An explicit order.
    explicit ClearOnRebootAttribute(int order) : ARebootAttribute(order) {}
    /// The phase's number as the order.
    explicit ClearOnRebootAttribute(RebootPhase phase) : ARebootAttribute(phase) {}
};

} // namespace Vesk::Core::GlobalManager::Reboot
