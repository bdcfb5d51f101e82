#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/logging/Debug.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/saving/JsonDataStorageUtils.h"
#include "data/saving/ScriptableObjectDictionary.h"
#include "data/saving/datacontainers/DataContainerDefinition.h"
#include "data/saving/datacontainers/DataContainerStorageItemSO.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/saving/dirty/DirtyFlag.h"
#include "data/saving/dirty/DirtyRoutes.h"
#include "data/serialization/JsonSerializationException.h"
#include "data/variables/AVariable.h"
#include "data/variables/IPersistentVariable.h"
#include "data/variables/PersistentVariableLoadMode.h"
#include "data/variables/VariableText.h"
#include "data/variables/VariableValueEquality.h"
#include "data/variables/persistent/PersistentVariableText.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/object/MethodEntry.h"
#include "platform/object/TypeName.h"
#include "platform/signals/ListenerSet.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A variable whose value lives in one item of a data container, under its save identifier. The value is read from
/// the item at its first use (or when the asset starts, with `OnEnable`), and handed to the container as text when
/// the container saves; changing it saves nothing by itself: the variable is marked dirty with a save urgency, and
/// the container writes it when that urgency says.
///
/// Stored values are never replaced by what this run did not read: a write, a mark or a text asked for on a variable
/// that has not been read reads it first, and a text from outside that cannot be read changes nothing. Main thread
/// only; the variable must be owned by a Ptr to be registered with its container.
template <class T>
class ABasePersistentVariable : public AVariable<T>,
                                public virtual IPersistentVariable<T>,
                                public virtual Saving::DataContainers::IPersistentDataContainer
{
public:
    using DirtyFlag = Saving::Dirty::DirtyFlag;
    using Item = Saving::DataContainers::DataContainerStorageItemSO;
    using DirtyChangeEventDelegate = Saving::DataContainers::IPersistentDataContainer::DirtyChangeEventDelegate;
    using OnChangedTypedHandler = typename AVariable<T>::OnChangedTypedHandler;
    using AVariable<T>::ToString;

    /// The item identifier in the container ("_SaveID").
    std::string SaveID() const override { return m_SaveID; }
    /// Sets it, for variables made in code (before the first use).
    void SetSaveID(std::string saveID) { m_SaveID = std::move(saveID); }
    /// The container's definition ("_DataContainerDefinition").
    const Engine::Ptr<Saving::DataContainers::DataContainerDefinition>& ContainerDefinition() const
    {
        return m_DataContainerDefinition;
    }
    /// Sets it, for variables made in code (before the first use).
    void SetContainerDefinition(Engine::Ptr<Saving::DataContainers::DataContainerDefinition> definition)
    {
        m_DataContainerDefinition = std::move(definition);
    }
    /// When the value is read ("_LoadMode").
    PersistentVariableLoadMode LoadMode() const { return m_LoadMode; }
    void SetLoadMode(PersistentVariableLoadMode loadMode) { m_LoadMode = loadMode; }
    /// Whether the value's JSON text is indented ("_SerializeIndented").
    bool SerializeIndented() const { return m_SerializeIndented; }
    void SetSerializeIndented(bool indented) { m_SerializeIndented = indented; }
    /// Whether a serialization error inside the text is logged and skipped ("_DontThrowSerializationExceptions").
    bool DontThrowSerializationExceptions() const { return m_DontThrowSerializationExceptions; }
    void SetDontThrowSerializationExceptions(bool dontThrow) { m_DontThrowSerializationExceptions = dontThrow; }
    /// The dictionary of asset references inside the value; none means the save system's global one.
    const std::shared_ptr<Saving::ScriptableObjectDictionary>& CustomScriptableObjectDictionary() const
    {
        return _customScriptableObjectDictionary;
    }
    void SetCustomScriptableObjectDictionary(std::shared_ptr<Saving::ScriptableObjectDictionary> dictionary)
    {
        _customScriptableObjectDictionary = std::move(dictionary);
    }
    /// True once the value has been read or set in this run.
    bool IsValueValid() const { return _isValueValid; }
    /// True once registered with the container's storage.
    bool IsRegisteredInStorage() const { return _isRegisteredInStorage; }
    /// The item bound to the variable, or none.
    const Engine::Ptr<Item>& ItemSO() const { return _itemSO; }

    /// The value; the first call reads it from the container, telling nobody.
    T GetValue() override
    {
        if (!_isValueValid)
            LoadValue();
        return this->_value;
    }
    /// Reads the stored value first when it has not been read, so that the comparison is with the stored value;
    /// a different value is stored and the change dispatched (with auto-save, marked dirty first).
    void SetValue(T value) override
    {
        if (!_isValueValid)
            LoadValue();
        if (VariableValuesEqual(this->_value, value))
        {
            OnValueAssigned();
            return;
        }
        this->_value = std::move(value);
        OnValueAssigned();
        this->DispatchChangeEvent();
    }
    /// `SetValue`, then `SetDirty(flag)`, also when the value was equal.
    void SetValue(T value, DirtyFlag flag)
    {
        SetValue(std::move(value));
        SetDirty(flag);
    }

    /// Removes one earlier entry of the callback, appends it, and calls it at once with the variable.
    void RegisterAutoUpdate(const OnChangedTypedHandler& callback)
    {
        this->RemoveOnChangedEvent(callback);
        this->AddOnChangedEvent(callback);
        callback(*this);
    }
    /// Removes one entry of the callback.
    void UnregisterAutoUpdate(const OnChangedTypedHandler& callback) { this->RemoveOnChangedEvent(callback); }

    /// The storage bound the item of this save identifier, or none. Binding reads nothing: a value already read or
    /// set stays as it is.
    void OnDataLoaded(const Engine::Ptr<Item>& item) override { _itemSO = item; }
    /// The value's text; a dirty variable that has not been read is read first. False when there is no value.
    bool TrySerializeData(std::string& text) override
    {
        text.clear();
        if (!_isValueValid && IsDirty())
            LoadValue();
        if (!_isValueValid)
            return false;
        return SerializeValue(text);
    }
    /// Replaces the value by the one read from `text` and marks the variable dirty with `flag`. A text that cannot
    /// be read is logged and changes nothing (the value, the flag and the stored text stay): false then.
    bool TryLoadDataFromExternalString(std::string_view text, DirtyFlag flag) override
    {
        Register();
        T parsed{};
        if (!TryParseData(text, parsed))
        {
            PersistentVariableText::LogUnreadableExternalText(LogInfo());
            return false;
        }
        this->_value = std::move(parsed);
        _isValueValid = true;
        OnValueAssigned();
        OnExternalValueLoaded();
        SetDirty(flag);
        return true;
    }
    void AddOnDirtyChangeEvent(const DirtyChangeEventDelegate& listener) override { _onDirtyChangeEvent.Add(listener); }
    void RemoveOnDirtyChangeEvent(const DirtyChangeEventDelegate& listener) override
    {
        _onDirtyChangeEvent.Remove(listener);
    }

    /// Raises the urgency (a lower or equal flag changes nothing) and tells the dirty subscribers with the previous
    /// flag; registers with the storage first when needed.
    void SetDirty(DirtyFlag flag) override
    {
        if (_dirtyFlag >= flag)
            return;
        Register();
        const DirtyFlag previous = _dirtyFlag;
        _dirtyFlag = flag;
        _onDirtyChangeEvent.Invoke(static_cast<Saving::DataContainers::IPersistentDataContainer*>(this), previous);
    }
    /// Back to NoChange, telling the dirty subscribers, unless already there.
    void ClearDirty() override
    {
        if (_dirtyFlag == DirtyFlag::NoChange)
            return;
        const DirtyFlag previous = _dirtyFlag;
        _dirtyFlag = DirtyFlag::NoChange;
        _onDirtyChangeEvent.Invoke(static_cast<Saving::DataContainers::IPersistentDataContainer*>(this), previous);
    }
    bool IsDirty() const override { return _dirtyFlag != DirtyFlag::NoChange; }
    DirtyFlag DirtyFlagValue() const override { return _dirtyFlag; }
    /// The flag, unless a subclass replaced SetDirty.
    const DirtyFlag* RaiseOnlyDirtyFlag() const override
    {
        return Engine::Detail::MethodEntry::ReachesOwn(this, &ABasePersistentVariable::SetDirty, OwnSetDirty())
                   ? &_dirtyFlag
                   : nullptr;
    }

    /// The value's own text once read, else "##_INVALID_VALUE_##".
    std::string ToString() override
    {
        if (!_isValueValid)
            return std::string(PersistentVariableText::INVALID_VALUE_TEXT);
        if constexpr (VariableValueEqualityDetail::IsSharedPtr<T>::value)
        {
            if (!this->_value)
                return "null";
            if constexpr (requires { this->_value->ToString(); })
                return this->_value->ToString();
            else
                return Engine::TypeName(typeid(*this->_value));
        }
        else
            return VariableText::ToText(this->_value);
    }

    /// Drops the change subscribers, writes the pending text into the item and unregisters, then forgets the
    /// value, the flag (telling nobody), the dirty subscribers and the item: the next read reads the item again.
    void Clear() override
    {
        AVariable<T>::Clear();
        ForgetValue();
    }
    /// The engine disabled the asset: as `Clear`, after the asset's own end of play mode.
    void OnDisable() override
    {
        AVariable<T>::OnDisable();
        ForgetValue();
    }

    /// Reads "_SaveID", "_DataContainerDefinition", "_LoadMode", "_SerializeIndented" and
    /// "_DontThrowSerializationExceptions". A missing save identifier or definition is reported (the asset loads):
    /// such a variable keeps its value in memory only.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        AVariable<T>::ReadFields(fields, context);
        context.Read(fields, "_SaveID", m_SaveID);
        if (m_SaveID.empty())
            context.NonFatalError("_SaveID", "must name the variable's item in its data container, but is empty");
        context.ReadReference(fields, "_DataContainerDefinition", m_DataContainerDefinition);
        if (!m_DataContainerDefinition)
            context.NonFatalError("_DataContainerDefinition", "must name the variable's data container, but is empty");
        int32_t loadMode = static_cast<int32_t>(m_LoadMode);
        if (context.Read(fields, "_LoadMode", loadMode))
        {
            if (loadMode == 0 || loadMode == 1)
                m_LoadMode = static_cast<PersistentVariableLoadMode>(loadMode);
            else
                context.Error("_LoadMode", "must be 0 (OnDemand) or 1 (OnEnable), but is " + std::to_string(loadMode));
        }
        context.Read(fields, "_SerializeIndented", m_SerializeIndented);
        context.Read(fields, "_DontThrowSerializationExceptions", m_DontThrowSerializationExceptions);
    }

    /// Routes that end at this flag are stale once the variable is gone.
    ~ABasePersistentVariable() override { Saving::Dirty::DirtyRoutes::Changed(); }

protected:
    ABasePersistentVariable() { OwnSetDirty(this); }

    /// The asset started: with `OnEnable` the value is read at once.
    void PlayModeStarted() override
    {
        AVariable<T>::PlayModeStarted();
        if (m_LoadMode == PersistentVariableLoadMode::OnEnable)
            GetValue();
    }

    /// Registers, asks the container for its file, then reads the bound item (or takes the default value and its
    /// defaults when there is none). An item that cannot be read is logged and gives what the failed read left.
    virtual void LoadValue()
    {
        Register();
        if (!_isValueValid && m_DataContainerDefinition)
            m_DataContainerDefinition->RequestSavedData();
        const std::optional<std::string> text = _itemSO ? _itemSO->Data() : std::nullopt;
        if (!text)
        {
            this->_value = GetDefaultValue();
            _isValueValid = true;
            OnValueAssigned();
            WriteValueDefaults();
            return;
        }
        T parsed{};
        if (!TryParseData(*text, parsed))
            PersistentVariableText::LogUnableToDeserialize(Engine::TypeName(typeid(*this)), this->Name(), *text);
        this->_value = std::move(parsed);
        _isValueValid = true;
        OnValueAssigned();
    }
    /// The value of a variable without a stored item.
    virtual T GetDefaultValue() = 0;
    /// Runs after the default value was taken; nothing here.
    virtual void WriteValueDefaults() {}
    /// Runs after every replacement of the value (read, parsed, set, defaults); nothing here.
    virtual void OnValueAssigned() {}
    /// Runs after a text from outside replaced the value; nothing here.
    virtual void OnExternalValueLoaded() {}

    /// Reads a value from its text with the save system's serializer (the base rule). A read that fails gives the
    /// default value and the warning "<LogInfo>Unable to populate data": false then.
    virtual bool TryParseData(std::string_view text, T& value)
    {
        try
        {
            const auto serializer = Saving::AJsonDataStorage::GlobalJsonSerializer();
            Serialization::JsonCallOptions options =
                Saving::JsonDataStorageUtils::Detail::CallOptions(_customScriptableObjectDictionary, DeclaredType());
            if (m_DontThrowSerializationExceptions)
                options.ErrorHandler = [](Serialization::JsonErrorEventArgs& args) {
                    try
                    {
                        std::rethrow_exception(args.ErrorContext.Error);
                    }
                    catch (const Serialization::JsonSerializationException& error)
                    {
                        VDEBUG_LOG_EXCEPTION(error);
                        args.ErrorContext.Handled = true;
                    }
                    catch (...)
                    {
                    }
                };
            value = serializer->template FromJson<T>(serializer->Parse(text), options);
            return true;
        }
        catch (const std::exception&)
        {
            value = GetDefaultValue();
            VDEBUG_LOG_WARNING(LogInfo() + "Unable to populate data");
            return false;
        }
    }
    /// The value's text with the save system's serializer, written as the declared type, indented when asked.
    virtual bool SerializeValue(std::string& text)
    {
        text = Saving::JsonDataStorageUtils::Serialize(this->_value, _customScriptableObjectDictionary, DeclaredType(),
                                                       m_SerializeIndented);
        return true;
    }

    /// "[<type name>] (<save identifier>)", the start of the variable's log lines.
    std::string LogInfo() const { return "[" + Engine::TypeName(typeid(*this)) + "] (" + m_SaveID + ")"; }

    /// Whether the value holds this run's value; for subclasses that set it themselves.
    void SetIsValueValid(bool valid) { _isValueValid = valid; }

private:
    // The SetDirty of this class, as a call on an object being made as this class reaches it: the first call, from
    // the constructor, finds it (null when that call was not one).
    static Engine::Detail::MethodEntry::AnyFunction OwnSetDirty(const ABasePersistentVariable* constructing = nullptr)
    {
        static const Engine::Detail::MethodEntry::AnyFunction own =
            constructing != nullptr
                ? Engine::Detail::MethodEntry::Reached(constructing, &ABasePersistentVariable::SetDirty)
                : nullptr;
        return own;
    }

    static std::optional<std::type_index> DeclaredType()
    {
        if constexpr (VariableValueEqualityDetail::IsSharedPtr<T>::value)
            return std::type_index(typeid(typename T::element_type));
        else
            return std::nullopt;
    }

    void Register()
    {
        if (_isRegisteredInStorage)
            return;
        if (!m_DataContainerDefinition)
        {
            if (!_missingDefinitionLogged)
                PersistentVariableText::LogMissingDefinition(LogInfo());
            _missingDefinitionLogged = true;
            return;
        }
        const auto self =
            std::dynamic_pointer_cast<Saving::DataContainers::IPersistentDataContainer>(this->weak_from_this().lock());
        if (!self)
        {
            PersistentVariableText::LogNotOwned(LogInfo());
            return;
        }
        _isRegisteredInStorage = m_DataContainerDefinition->AddPersistentDataContainer(self);
    }

    void Unregister()
    {
        if (!_isRegisteredInStorage)
            return;
        m_DataContainerDefinition->RemovePersistentDataContainer(*this);
        _isRegisteredInStorage = false;
    }

    void ForgetValue()
    {
        Unregister();
        _dirtyFlag = DirtyFlag::NoChange;
        _onDirtyChangeEvent.Clear();
        _itemSO.reset();
        this->_value = T{};
        _isValueValid = false;
    }

    std::string m_SaveID;
    Engine::Ptr<Saving::DataContainers::DataContainerDefinition> m_DataContainerDefinition;
    PersistentVariableLoadMode m_LoadMode = PersistentVariableLoadMode::OnDemand;
    bool m_SerializeIndented = false;
    bool m_DontThrowSerializationExceptions = false;
    std::shared_ptr<Saving::ScriptableObjectDictionary> _customScriptableObjectDictionary;
    bool _isValueValid = false;
    DirtyFlag _dirtyFlag = DirtyFlag::NoChange;
    bool _isRegisteredInStorage = false;
    bool _missingDefinitionLogged = false;
    Engine::Ptr<Item> _itemSO;
    Engine::ListenerSet<void(Saving::DataContainers::IPersistentDataContainer*, DirtyFlag)> _onDirtyChangeEvent;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
