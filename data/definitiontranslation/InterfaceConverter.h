#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/definitiontranslation/IInterfaceTranslator.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/json/Json.h"
#include "platform/object/TypeName.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Saving::DefinitionTranslation
{

/// Writes values declared as `Ptr<TInterface>`: a definition (TDefinition) as its saved ID, any other implementation
/// in full with its "$type"; reads a saved ID back through the translator and an object as the class it names. It
/// takes the interface and the definition types; other implementations are the serializer's, which writes them in
/// full under the interface. The full form is read without asking this converter again, inside the call only, so
/// concurrent calls never see each other.
template <class TInterface, class TDefinition> class InterfaceConverter final : public Serialization::JsonConverter
{
public:
    /// A converter bound to `translator` (held weakly: the translator owns its converter); the definition types are
    /// told by `types` (the global registry when null).
    explicit InterfaceConverter(const Engine::Ptr<IInterfaceTranslator<TInterface, TDefinition>>& translator,
                                const Engine::TypeRegistry* types = nullptr)
        : _translator(translator), _types(types != nullptr ? *types : Engine::TypeRegistry::Global())
    {
    }

    /// TInterface, TDefinition or a registered type derived from it.
    bool CanConvert(std::type_index objectType) const override
    {
        return objectType == typeid(TInterface) || _types.IsAssignableFrom(typeid(TDefinition), objectType);
    }

    /// A definition as its saved ID (an empty string, logged, without one); another implementation in full; none as
    /// null.
    void WriteJson(Engine::Json& writer, const Serialization::JsonValueRef& value,
                   Serialization::JsonSerializationContext& serializer) const override
    {
        if (const auto definition = std::dynamic_pointer_cast<TDefinition>(value.GetObject()))
        {
            if (definition->SaveID().empty())
            {
                VDEBUG_LOG_ERROR(LogHeader() + "Definition '" + Engine::TypeName(typeid(*definition)) +
                                 "' has null or empty SaveID - will not be saved!");
                writer = "";
            }
            else
                writer = definition->SaveID();
        }
        else if (const auto* slot = value.GetConst<Engine::Ptr<TInterface>>())
            serializer.WriteWithoutConverter(writer, *slot);
        else
            writer = nullptr;
    }

    /// Null as none; a saved ID as the translator's definition (none when it has none, which the translator logs);
    /// an object, into a slot of the interface, as the implementation its "$type" names.
    void ReadJson(const Engine::Json& reader, const Serialization::JsonValueRef& target,
                  Serialization::JsonSerializationContext& serializer) const override
    {
        if (reader.is_structured())
        {
            auto* slot = target.Get<Engine::Ptr<TInterface>>();
            if (slot == nullptr)
                serializer.Fail(LogHeader() + "Only a saved ID can be read into a '" + Engine::TypeName(target.Type()) +
                                "'.");
            serializer.ReadWithoutConverter(reader, *slot);
            return;
        }
        Engine::Ptr<TDefinition> definition;
        const std::string saveID = reader.is_string() ? reader.get<std::string>() : std::string();
        if (reader.is_string())
            if (const auto translator = _translator.lock())
                definition = translator->GetDefinition(saveID);
        if (!target.SetObject(Engine::IsAlive(definition) ? definition : nullptr))
            serializer.Fail(LogHeader() + "The definition '" + saveID + "' cannot be stored in a '" +
                            Engine::TypeName(target.Type()) + "'.");
    }

private:
    static std::string LogHeader()
    {
        return Core::LogHeader::Make("InterfaceConverter<" + Engine::TypeName<TInterface>() + "," +
                                     Engine::TypeName<TDefinition>() + ">");
    }

    Engine::Weak<IInterfaceTranslator<TInterface, TDefinition>> _translator;
    const Engine::TypeRegistry& _types;
};

} // namespace Vesk::Saving::DefinitionTranslation
