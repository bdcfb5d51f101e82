#pragma once

#include "core/reboot/RebootPhase.h"

namespace Vesk::Core::GlobalManager::Reboot
{

/// Base of the marks that put a static member into the soft reboot, at the position `Order`.
class ARebootAttribute
{
public:
    virtual ~ARebootAttribute() = default;

    /// The position of the marked member in the reboot: lower runs first.
    int Order() const { return _order; }

protected:
    /// Order 0: after every phase.
    ARebootAttribute() = default;
    /// An explicit order.
    explicit ARebootAttribute(int order) : _order(order) {}
    /// The phase's number as the order.
    explicit ARebootAttribute(RebootPhase phase) : _order(static_cast<int>(phase)) {}

private:
    int _order = 0;
};

} // namespace Vesk::Core::GlobalManager::Reboot
