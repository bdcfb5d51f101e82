#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "data/variables/AuthoredVariableValue.h"
#include "data/variables/persistent/ABasePersistentVariable.h"
#include "data/variables/persistent/PersistentVariableText.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A persistent variable of a plain value (bool, numbers, enumerations, strings) whose text is the value's plain JSON
/// text (12, true, 0.1, "text"). Without an item it holds its authored default; with auto-save every dispatched
/// change (also `ForceUpdate`) marks it dirty with the auto-save flag before the subscribers are told.
template <class T> class APersistentStructVariable : public ABasePersistentVariable<T>
{
public:
    using DirtyFlag = Saving::Dirty::DirtyFlag;

    /// The value without a stored item ("_DefaultValue").
    const T& DefaultValue() const { return m_DefaultValue; }
    void SetDefaultValue(T value) { m_DefaultValue = std::move(value); }
    /// Whether every change marks the variable dirty ("_AutoSave", off unless authored).
    bool AutoSave() const { return m_AutoSave; }
    void SetAutoSave(bool autoSave) { m_AutoSave = autoSave; }
    /// The urgency of those marks ("_AutoSaveFlag", `OnEndOfFrame` unless authored).
    DirtyFlag AutoSaveFlag() const { return m_AutoSaveFlag; }
    void SetAutoSaveFlag(DirtyFlag flag) { m_AutoSaveFlag = flag; }

    /// Reads "_DefaultValue", "_AutoSave" and "_AutoSaveFlag" besides the fields of every persistent variable.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ABasePersistentVariable<T>::ReadFields(fields, context);
        Vesk::Utils::ReadAssetValue(fields, "_DefaultValue", m_DefaultValue, context);
        context.Read(fields, "_AutoSave", m_AutoSave);
        int32_t flag = static_cast<int32_t>(m_AutoSaveFlag);
        if (context.Read(fields, "_AutoSaveFlag", flag))
        {
            if (flag >= static_cast<int32_t>(DirtyFlag::NoChange) && flag <= static_cast<int32_t>(DirtyFlag::Immediate))
                m_AutoSaveFlag = static_cast<DirtyFlag>(flag);
            else
                context.Error("_AutoSaveFlag", "must be a dirty flag from 0 to 5, but is " + std::to_string(flag));
        }
    }

protected:
    APersistentStructVariable() = default;

    T GetDefaultValue() override { return m_DefaultValue; }

    /// The plain JSON text of the value; a text that is not JSON of T gives the default value (false).
    bool TryParseData(std::string_view text, T& value) override
    {
        if (PersistentVariableText::TryRead(text, value))
            return true;
        value = GetDefaultValue();
        return false;
    }
    bool SerializeValue(std::string& text) override
    {
        text = PersistentVariableText::Write(this->_value);
        return true;
    }

    /// With auto-save: marked dirty first; then the subscribers.
    void DispatchChangeEvent() override
    {
        if (m_AutoSave)
            this->SetDirty(m_AutoSaveFlag);
        ABasePersistentVariable<T>::DispatchChangeEvent();
    }

    T m_DefaultValue{};

private:
    bool m_AutoSave = false;
    DirtyFlag m_AutoSaveFlag = DirtyFlag::OnEndOfFrame;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
