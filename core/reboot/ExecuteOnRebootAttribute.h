#pragma once

#include "core/reboot/ARebootAttribute.h"

namespace Vesk::Core::GlobalManager::Reboot
{

/// Marks a parameterless static method to be called by the soft reboot; a returned task without value is
/// awaited before the reboot goes on.
class ExecuteOnRebootAttribute : public ARebootAttribute
{
public:
    /// Order 0.
    ExecuteOnRebootAttribute() = default;
    /// An explicit order.
    explicit ExecuteOnRebootAttribute(int order) : ARebootAttribute(order) {}
    /// The phase's number as the order.
    explicit ExecuteOnRebootAttribute(RebootPhase phase) : ARebootAttribute(phase) {}
};

} // namespace Vesk::Core::GlobalManager::Reboot
