#pragma once

#include <string>
#include <typeindex>
#include <vector>

namespace Vesk::StateControls::StateChange
{

/// Editor metadata: the enumeration whose names a multi-state component must offer, and the names that may be
/// missing. Nothing reads it at run time.
struct ValidateMultiStateBehaviourWithEnumAttribute
{
    /// The enumeration.
    std::type_index EnumType = typeid(void);
    /// The names that may be missing.
    std::vector<std::string> OptionalValues;
};

} // namespace Vesk::StateControls::StateChange
