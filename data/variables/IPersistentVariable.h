#pragma once

#include <string>

#include "data/variables/IVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// `IPersistentVariable<>` marks a variable whose value is stored; `IPersistentVariable<T>` a typed one.
template <class... T> class IPersistentVariable;

/// A variable whose value lives in a store under its save identifier.
template <> class IPersistentVariable<> : public virtual IVariable<>
{
public:
    /// The key of the value in its store: a preference key, or the item identifier inside a data container.
    virtual std::string SaveID() const = 0;
};

/// A typed variable whose value is stored.
template <class T> class IPersistentVariable<T> : public virtual IPersistentVariable<>, public virtual IVariable<T>
{
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
