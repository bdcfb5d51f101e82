#pragma once

#include "core/external/domainreloadhelper/DomainReloadHelperAttribute.h"

namespace Vesk::Core::External::DomainReloadHelper
{

/// Marks a static method to be called when the editor resets static state for play mode.
class ExecuteOnReloadAttribute : public DomainReloadHelperAttribute
{
public:
    /// Order 0.
    ExecuteOnReloadAttribute() = default;
    /// An explicit order.
    explicit ExecuteOnReloadAttribute(int order) : DomainReloadHelperAttribute(order) {}
};

} // namespace Vesk::Core::External::DomainReloadHelper
