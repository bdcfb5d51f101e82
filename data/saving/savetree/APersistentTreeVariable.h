#pragma once

#include <type_traits>

#include "data/saving/savetree/APersistentSaveRoot.h"
#include "data/variables/persistent/APersistentVariableDirty.h"

namespace Vesk::Saving::SaveTree
{

/// A persistent variable whose value is a whole save tree, written as one JSON text into its one container item.
/// After every load (from its item, its defaults or a text from outside) it calls the root's `Initialize`, where
/// the root registers its nodes.
template <class TRoot>
class APersistentTreeVariable : public DataStructures::Variables::PersistentVariables::APersistentVariableDirty<TRoot>
{
    static_assert(std::is_base_of_v<APersistentSaveRoot, TRoot>, "a tree variable holds an APersistentSaveRoot");
    using Base = DataStructures::Variables::PersistentVariables::APersistentVariableDirty<TRoot>;

protected:
    APersistentTreeVariable() = default;

    void LoadValue() override
    {
        Base::LoadValue();
        if (this->_value)
            this->_value->Initialize();
    }
    void OnExternalValueLoaded() override
    {
        Base::OnExternalValueLoaded();
        if (this->_value)
            this->_value->Initialize();
    }
};

} // namespace Vesk::Saving::SaveTree
