#pragma once

#include <type_traits>

#include "data/variables/persistent/ABasePersistentVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A persistent variable of an object (a T held by a Ptr) written and read by the save system's serializer; without
/// an item it holds a new T.
template <class T> class APersistentVariable : public ABasePersistentVariable<Engine::Ptr<T>>
{
    static_assert(std::is_default_constructible_v<T>, "the value has a parameterless constructor");

protected:
    APersistentVariable() = default;

    Engine::Ptr<T> GetDefaultValue() override { return Engine::MakeObject<T>(); }
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
