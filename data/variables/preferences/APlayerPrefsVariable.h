#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "core/logging/Debug.h"
#include "data/variables/ASimpleVariable.h"
#include "data/variables/IPersistentVariable.h"
#include "data/variables/PersistentVariableLoadMode.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/object/TypeName.h"
#include "platform/runtime/Application.h"
#include "platform/storage/PreferenceStore.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A variable whose value survives from run to run in the preference store, one entry per variable under the key
/// "<product name>_<_UniqueSaveID>". The value is read lazily (at the first read, or when the asset starts with
/// `OnEnable`) and written back by `SaveValue`. Stored text that does not parse fails every read with its parse error
/// (logged at the first failure): the value stays unread and as it was, and the entry stays untouched until a new
/// value is set. Main thread only.
template <class T> class APlayerPrefsVariable : public ASimpleVariable<T>, public virtual IPersistentVariable<T>
{
public:
    /// The store key: the product's name, "_" and the unique save identifier.
    std::string SaveID() const override { return Engine::Application::productName() + "_" + m_UniqueSaveID; }
    /// The variable's own part of the store key ("_UniqueSaveID").
    const std::string& UniqueSaveID() const { return m_UniqueSaveID; }
    /// Sets the variable's own part of the store key, for variables made in code.
    void SetUniqueSaveID(std::string uniqueSaveID) { m_UniqueSaveID = std::move(uniqueSaveID); }
    /// When the value is read ("_LoadMode").
    PersistentVariableLoadMode LoadMode() const { return m_LoadMode; }
    void SetLoadMode(PersistentVariableLoadMode loadMode) { m_LoadMode = loadMode; }
    /// True once the value holds this run's loaded, initial or set value.
    bool IsValueValid() const { return _isValueValid; }

    /// Writes the value (read through `Value`, so an unread variable is loaded first) to its entry, then writes
    /// the store to disk.
    virtual void SaveValue() = 0;
    /// Reads the entry and converts it; the value in memory is not touched. Text that does not parse throws
    /// FormatException.
    virtual T LoadValue() = 0;

    /// The value; the first read loads the entry, or the initial value when there is none (the store is not
    /// written), telling nobody. An entry that does not parse raises its parse error (FormatException, ...) and leaves
    /// the value unread, so the next read tries the entry again.
    T GetValue() override
    {
        if (!_isValueValid)
        {
            if (const std::exception_ptr failure = TryLoad())
                std::rethrow_exception(failure);
        }
        return this->_value;
    }
    /// Loads the stored value first when it is not read yet, so that the comparison and the old value are the
    /// stored ones; then sets as every simple variable does. When the entry does not parse, the new value is compared
    /// with the value in memory, so that it can replace the entry.
    void SetValue(T value) override
    {
        if (!_isValueValid && TryLoad())
            _isValueValid = true;
        ASimpleVariable<T>::SetValue(std::move(value));
    }
    /// Drops the subscribers and returns to the initial value; the next read loads the entry again.
    void Clear() override
    {
        ASimpleVariable<T>::Clear();
        _isValueValid = false;
        _unreadableLogged = false;
    }
    /// The engine disabled the asset: as `Clear`.
    void OnDisable() override
    {
        ASimpleVariable<T>::OnDisable();
        _isValueValid = false;
        _unreadableLogged = false;
    }

    /// Reads "_UniqueSaveID" and "_LoadMode" besides the initial value. A missing or empty "_UniqueSaveID" is
    /// reported (the asset still loads): variables without one would share a store entry.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ASimpleVariable<T>::ReadFields(fields, context);
        context.Read(fields, "_UniqueSaveID", m_UniqueSaveID);
        if (m_UniqueSaveID.empty())
            context.NonFatalError("_UniqueSaveID", "must name the variable's preference entry, but is empty");
        int32_t loadMode = static_cast<int32_t>(m_LoadMode);
        if (context.Read(fields, "_LoadMode", loadMode))
        {
            if (loadMode == static_cast<int32_t>(PersistentVariableLoadMode::OnDemand) ||
                loadMode == static_cast<int32_t>(PersistentVariableLoadMode::OnEnable))
                m_LoadMode = static_cast<PersistentVariableLoadMode>(loadMode);
            else
                context.Error("_LoadMode", "must be 0 (OnDemand) or 1 (OnEnable), but is " + std::to_string(loadMode));
        }
    }

protected:
    APlayerPrefsVariable() = default;

    /// Whether the value holds this run's value; for subclasses that store it themselves.
    void SetIsValueValid(bool isValueValid) { _isValueValid = isValueValid; }

    /// The asset started: with `OnEnable` the value is read at once (an entry that does not parse is logged and
    /// read again at the next read). The initial value is not applied here.
    void PlayModeStarted() override
    {
        AVariable<T>::PlayModeStarted();
        if (m_LoadMode == PersistentVariableLoadMode::OnEnable && !_isValueValid)
            TryLoad();
    }

    /// The preference store the entries live in.
    static Engine::Ptr<Engine::PreferenceStore> Preferences() { return Engine::PreferenceStore::Global(); }

    /// Stores the entry under `SaveID`, then writes the whole store to disk. A failed write is logged by the store,
    /// which keeps the entries for its next write.
    void WriteEntry(int32_t value) const
    {
        WriteEntryWith([&](auto& store, const auto& key) { store.SetInt(key, value); });
    }
    void WriteEntry(float value) const
    {
        WriteEntryWith([&](auto& store, const auto& key) { store.SetFloat(key, value); });
    }
    void WriteEntry(std::string_view text) const
    {
        WriteEntryWith([&](auto& store, const auto& key) { store.SetString(key, text); });
    }

    /// "[<class name>] (<store key>) ", the start of the variable's log lines and error messages.
    std::string LogHeader() const { return "[" + Engine::TypeName(typeid(*this)) + "] (" + SaveID() + ") "; }

private:
    template <class Set> void WriteEntryWith(const Set& set) const
    {
        const auto store = Preferences();
        set(*store, SaveID());
        store->Save();
    }

    // Reads the entry (or the initial value when there is none) and marks the value read. An entry that does not
    // parse changes nothing and is answered as its error, logged at the first failure until the value is read.
    std::exception_ptr TryLoad()
    {
        if (Preferences()->HasKey(SaveID()))
        {
            try
            {
                this->_value = LoadValue();
            }
            catch (const Engine::FormatException& exception)
            {
                return Unreadable(exception);
            }
            catch (const Engine::OverflowException& exception)
            {
                return Unreadable(exception);
            }
            catch (const Engine::JsonException& exception)
            {
                return Unreadable(exception);
            }
        }
        else
            this->ApplyInitialValue();
        _isValueValid = true;
        _unreadableLogged = false;
        return nullptr;
    }

    // Called inside the handler of the parse error.
    std::exception_ptr Unreadable(const std::exception& parseError)
    {
        if (!_unreadableLogged)
            VDEBUG_LOG_ERROR(LogHeader() + "Unable to read the stored value: " + parseError.what() +
                             " Every read fails until the entry can be read or a new value is set.");
        _unreadableLogged = true;
        return std::current_exception();
    }

    std::string m_UniqueSaveID;
    PersistentVariableLoadMode m_LoadMode = PersistentVariableLoadMode::OnDemand;
    bool _isValueValid = false;
    bool _unreadableLogged = false;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
