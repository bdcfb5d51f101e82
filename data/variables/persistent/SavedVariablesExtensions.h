#pragma once

#include <utility>

#include "data/saving/dirty/IDirtyFlag.h"
#include "data/variables/AVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables::SavedVariablesExtensions
{

/// `SetValue`, then, for a variable with a dirty flag, `SetDirty(flag)`; other variables are only set.
template <class T> void SetValueAndDirty(AVariable<T>& variable, T value, Saving::Dirty::DirtyFlag flag)
{
    variable.SetValue(std::move(value));
    if (auto* dirty = dynamic_cast<Saving::Dirty::IDirtyFlag*>(&variable))
        dirty->SetDirty(flag);
}

} // namespace Vesk::DataStructures::Variables::PersistentVariables::SavedVariablesExtensions
