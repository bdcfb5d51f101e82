#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/definitiontranslation/IDefinitionsTranslator.h"
#include "data/serialization/DefinitionsConverterUtility.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/json/Json.h"
#include "platform/object/TypeName.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Saving::DefinitionTranslation
{

/// Writes references to definitions of type T (and types derived from it) as their saved IDs and reads them back
/// through the translator, with its migration and placeholders. It declines one query of whether it reads or writes
/// after the call's definition converters were switched off once (`DefinitionsConverterUtility`), so that a
/// definition's own fields can be written.
template <class T> class DefinitionsConverter final : public Serialization::JsonConverter
{
public:
    /// A converter bound to `translator` (held weakly: the translator owns its converter). `moreTypes` are further
    /// types it takes, such as the translator's placeholders, which are made in code and need not be registered;
    /// derived types are told by `types` (the global registry when null).
    explicit DefinitionsConverter(const Engine::Ptr<IDefinitionsTranslator<T>>& translator,
                                  std::vector<std::type_index> moreTypes = {},
                                  const Engine::TypeRegistry* types = nullptr)
        : _translator(translator), _moreTypes(std::move(moreTypes)),
          _types(types != nullptr ? *types : Engine::TypeRegistry::Global())
    {
    }

    /// T, a registered type derived from it, or one of the further types.
    bool CanConvert(std::type_index objectType) const override
    {
        if (objectType == typeid(T) || _types.IsAssignableFrom(typeid(T), objectType))
            return true;
        for (const std::type_index& type : _moreTypes)
            if (type == objectType)
                return true;
        return false;
    }
    /// False (and switched on again) once after the call's definition converters were switched off.
    bool CanRead(Serialization::JsonSerializationContext& context) const override
    {
        return !Serialization::DefinitionsConverterUtility::ConsumeIsDisabled(context);
    }
    /// False (and switched on again) once after the call's definition converters were switched off.
    bool CanWrite(Serialization::JsonSerializationContext& context) const override
    {
        return !Serialization::DefinitionsConverterUtility::ConsumeIsDisabled(context);
    }

    /// A definition as its saved ID; one without a saved ID (logged) and a deleted one as an empty string; none as
    /// null.
    void WriteJson(Engine::Json& writer, const Serialization::JsonValueRef& value,
                   Serialization::JsonSerializationContext& serializer) const override
    {
        if (!value.IsReference())
            serializer.Fail(LogHeader() + "Writes references to definitions only, not a '" +
                            Engine::TypeName(value.Type()) + "'.");
        const Engine::Ptr<Engine::Object> object = value.GetObject();
        if (!object)
        {
            writer = nullptr;
            return;
        }
        const auto definition = std::dynamic_pointer_cast<T>(object);
        if (!Engine::IsAlive(object) || !definition)
        {
            writer = "";
            return;
        }
        if (definition->SaveID().empty())
        {
            VDEBUG_LOG_ERROR(LogHeader() + "Definition '" + object->Name() +
                             "' has null or empty SaveID - will not be saved!");
            writer = "";
            return;
        }
        writer = definition->SaveID();
    }

    /// Null as none; any other value's text through the translator's GetDefinition (an object or array as no text).
    void ReadJson(const Engine::Json& reader, const Serialization::JsonValueRef& target,
                  Serialization::JsonSerializationContext& serializer) const override
    {
        Engine::Ptr<T> definition;
        const std::string saveID = reader.is_null() ? std::string() : TokenText(reader);
        if (!reader.is_null())
        {
            if (const Engine::Ptr<IDefinitionsTranslator<T>> translator = _translator.lock())
                definition = translator->GetDefinition(saveID);
            else
                VDEBUG_LOG_ERROR(LogHeader() + "The translator is gone; '" + saveID + "' is read as nothing.");
        }
        if (!target.SetObject(definition))
            serializer.Fail(LogHeader() + "The definition '" + saveID + "' cannot be stored in a '" +
                            Engine::TypeName(target.Type()) + "'.");
    }

private:
    static std::string LogHeader()
    {
        return Core::LogHeader::Make("DefinitionsConverter<" + Engine::TypeName<T>() + ">");
    }

    // The token's value as text, as a reader gives it: strings as they are, numbers and booleans in their invariant
    // form; objects and arrays have none.
    static std::string TokenText(const Engine::Json& token)
    {
        if (token.is_string())
            return token.get<std::string>();
        if (token.is_boolean())
            return token.get<bool>() ? "True" : "False";
        if (token.is_number())
            return Engine::ToJsonText(token);
        return {};
    }

    Engine::Weak<IDefinitionsTranslator<T>> _translator;
    std::vector<std::type_index> _moreTypes;
    const Engine::TypeRegistry& _types;
};

} // namespace Vesk::Saving::DefinitionTranslation
