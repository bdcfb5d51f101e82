#pragma once

#include <memory>
#include <type_traits>

#include "data/variables/persistent/ABasePersistentVariable.h"
#include "data/variables/persistent/IPersistentVariableSaveObjectDirty.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A persistent variable that holds a whole save object (a T, held by a Ptr), written and read as one JSON text by
/// the save system's serializer. The object is changed in place by its owner, who marks it dirty on the object or on
/// the variable: the variable links itself as the object's container whenever the value is read, parsed, set or
/// reset. Disabling or clearing disposes the current object first (its pending text is still written).
template <class T> class APersistentVariableDirty : public ABasePersistentVariable<Engine::Ptr<T>>
{
    static_assert(std::is_base_of_v<IPersistentVariableSaveObjectDirty, T>,
                  "a save-object variable holds an IPersistentVariableSaveObjectDirty");
    using Base = ABasePersistentVariable<Engine::Ptr<T>>;

public:
    void Clear() override
    {
        DisposeValue();
        Base::Clear();
    }
    void OnDisable() override
    {
        DisposeValue();
        Base::OnDisable();
    }

protected:
    APersistentVariableDirty() = default;

    /// The new object's defaults, then the link.
    void WriteValueDefaults() override
    {
        if (this->_value)
            this->_value->WriteDefaults();
        OnValueAssigned();
    }
    /// Links the current object to this variable.
    void OnValueAssigned() override
    {
        if (!this->_value)
            return;
        this->_value->SetPersistentDataContainer(
            std::dynamic_pointer_cast<Saving::DataContainers::IPersistentDataContainer>(this->weak_from_this().lock()));
    }

private:
    void DisposeValue()
    {
        if (this->_value)
            this->_value->Dispose();
    }
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
