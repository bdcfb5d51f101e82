#pragma once

#include "data/variables/preferences/APlayerPrefsVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A preference-store variable that, with `AutoSave` (the default), saves its entry on every change and on
/// `ForceUpdate`, before it tells its subscribers. Serves strings too.
template <class T> class APlayerPrefsStructVariable : public APlayerPrefsVariable<T>
{
public:
    /// Whether every change is saved at once ("_AutoSave", true unless authored otherwise).
    bool AutoSave() const { return m_AutoSave; }

    /// Reads "_AutoSave" besides the fields of every preference-store variable.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        APlayerPrefsVariable<T>::ReadFields(fields, context);
        context.Read(fields, "_AutoSave", m_AutoSave);
    }

protected:
    APlayerPrefsStructVariable() = default;

    using APlayerPrefsVariable<T>::DispatchChangeEvent;

    /// With `AutoSave`: `SaveValue` first; then the change and value-changed subscribers.
    void DispatchChangeEvent(const T& oldValue) override
    {
        if (m_AutoSave)
            this->SaveValue();
        APlayerPrefsVariable<T>::DispatchChangeEvent(oldValue);
    }

private:
    bool m_AutoSave = true;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
