#pragma once

#include <optional>
#include <vector>

#include "data/variables/persistent/APersistentVariableDirty.h"
#include "data/variables/persistent/PersistentListSaveObject.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A persistent variable holding a list of T in a save object; its text is {"L":[...]}. Without an item it holds a
/// copy of the authored initial list ("_InitialValue", elements read as any authored value), or no list when none is
/// authored.
template <class T> class APersistentListVariable : public APersistentVariableDirty<PersistentListSaveObject<T>>
{
public:
    using SaveObject = PersistentListSaveObject<T>;
    using List = typename SaveObject::List;

    /// The authored initial list.
    const List& InitialValue() const { return m_InitialValue; }
    void SetInitialValue(List initialValue) { m_InitialValue = std::move(initialValue); }

    /// Reads "_InitialValue" besides the fields of every persistent variable.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        APersistentVariableDirty<SaveObject>::ReadFields(fields, context);
        std::vector<T> initial;
        if (Vesk::Utils::ReadAssetValue(fields, "_InitialValue", initial, context))
            m_InitialValue = std::move(initial);
    }

protected:
    APersistentListVariable() = default;

    Engine::Ptr<SaveObject> GetDefaultValue() override
    {
        return Engine::MakeObject<SaveObject>(
            std::dynamic_pointer_cast<Saving::DataContainers::IPersistentDataContainer>(this->weak_from_this().lock()),
            m_InitialValue);
    }

private:
    List m_InitialValue;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
