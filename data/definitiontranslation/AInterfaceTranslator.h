#pragma once

#include <concepts>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/definitiontranslation/IInterfaceTranslator.h"
#include "data/definitiontranslation/ISavedDefinition.h"
#include "data/definitiontranslation/InterfaceConverter.h"
#include "data/globaldata/IGlobalDataRegisteredCallback.h"
#include "data/globaldata/IGlobalDataUnregisteredCallback.h"
#include "data/saving/AJsonDataStorage.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Saving::DefinitionTranslation
{

/// The translator of values declared by the interface TInterface: definitions of type TDefinition (which implement
/// it) are saved as their saved IDs, other implementations in full. No migration and no placeholders: an unknown
/// saved ID is logged and read as nothing. While the asset is enabled, and once global data has loaded it, its
/// converter is at the front of the shared save serializer's list (when that is built; it is built with the
/// converters of global data otherwise).
template <class TInterface, class TDefinition>
requires std::derived_from<TDefinition, Engine::ScriptableObject> && std::derived_from<TDefinition, ISavedDefinition> &&
             std::derived_from<TDefinition, TInterface>
class AInterfaceTranslator : public Engine::ScriptableObject,
                             public Data::IGlobalDataRegisteredCallback,
                             public Data::IGlobalDataUnregisteredCallback,
                             public IInterfaceTranslator<TInterface, TDefinition>
{
public:
    /// Puts the converter into the shared serializer.
    void OnRegisteredInGlobalData() override { AJsonDataStorage::AddConverterIfBuilt(Converter(), true); }
    /// Takes the converter out of the shared serializer.
    void OnUnregisteredFromGlobalData() override { AJsonDataStorage::RemoveConverter(Converter()); }

    /// The definitions (authored as "_Definitions"), in list order.
    const std::vector<Engine::Ptr<TDefinition>>& Definitions() const override { return m_Definitions; }
    /// Replaces the list, for translators made in code (tools, tests).
    void SetDefinitions(std::vector<Engine::Ptr<TDefinition>> definitions) { m_Definitions = std::move(definitions); }
    /// Whether every asset of the type is expected to be listed (authored as "_RequireAllDefinitions"; for the tools).
    bool RequireAllDefinitions() const { return m_RequireAllDefinitions; }
    /// "[" + the translator's class name + "] ".
    std::string LogHeader() const { return Core::LogHeader::Of(*this); }

    /// The first live definition whose saved ID is `saveID`; else null, with the error "GetDefinition - definition
    /// with id '<saveID>' not found!".
    Engine::Ptr<TDefinition> GetDefinition(const std::string& saveID) override
    {
        Engine::Ptr<TDefinition> found;
        if (TryGetDefinition(saveID, found))
            return found;
        VDEBUG_LOG_ERROR(LogHeader() + "GetDefinition - definition with id '" + saveID + "' not found!");
        return nullptr;
    }
    /// True with the first live definition that is a T and has that saved ID; false with null otherwise.
    template <class T> bool TryGetDefinition(const std::string& saveID, Engine::Ptr<T>& result) const
    {
        for (const Engine::Ptr<TDefinition>& definition : m_Definitions)
            if (Engine::IsAlive(definition) && definition->SaveID() == saveID)
                if (auto typed = std::dynamic_pointer_cast<T>(definition))
                {
                    result = std::move(typed);
                    return true;
                }
        result = nullptr;
        return false;
    }
    /// Not supported: NotImplementedException.
    bool TryAddMigrationPreset(const std::string& id, const Engine::Ptr<Engine::ScriptableObject>&) override
    {
        throw Engine::NotImplementedException(LogHeader() + "Migration presets are not supported (id '" + id + "').");
    }

    /// The converter of this translator, made on first use.
    std::shared_ptr<const InterfaceConverter<TInterface, TDefinition>> Converter() const
    {
        std::lock_guard lock(_converterMutex);
        if (!_converter)
            _converter = std::make_shared<const InterfaceConverter<TInterface, TDefinition>>(
                std::const_pointer_cast<AInterfaceTranslator>(this->template SharedAs<const AInterfaceTranslator>()));
        return _converter;
    }
    std::shared_ptr<const Serialization::JsonConverter> GetConverter() const override { return Converter(); }

    /// Puts the converter into the shared serializer; an override calls the base.
    void OnEnable() override { OnRegisteredInGlobalData(); }
    /// Takes the converter out of the shared serializer; an override calls the base.
    void OnDisable() override { OnUnregisteredFromGlobalData(); }

    /// Reads "_Definitions", "_ThrowTranslationException" (not used), "_RequireAllDefinitions" and
    /// "_FolderPathFilters"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        Engine::ScriptableObject::ReadFields(fields, context);
        context.ReadReferenceList(fields, "_Definitions", m_Definitions);
        context.Read(fields, "_ThrowTranslationException", m_ThrowTranslationException);
        context.Read(fields, "_RequireAllDefinitions", m_RequireAllDefinitions);
        context.Read(fields, "_FolderPathFilters", m_FolderPathFilters);
    }

private:
    std::vector<Engine::Ptr<TDefinition>> m_Definitions;
    bool m_ThrowTranslationException = false;
    bool m_RequireAllDefinitions = true;
    std::vector<std::string> m_FolderPathFilters;
    mutable std::mutex _converterMutex;
    mutable std::shared_ptr<const InterfaceConverter<TInterface, TDefinition>> _converter;
};

} // namespace Vesk::Saving::DefinitionTranslation
