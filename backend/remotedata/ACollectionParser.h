#pragma once

#include <string>
#include <vector>

#include "backend/remotedata/ADataParser.h"
#include "backend/remotedata/RemoteDataUtils.h"
#include "core/logging/Debug.h"
#include "data/json/JsonAssetUtils.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Vesk::RemoteData
{

/// Feeds a collection of definitions from one key: a JSON object whose property names are definition keys and whose
/// values are JSON objects of those definitions' fields.
template <class TBundle, class TDefinition> class ACollectionParser : public ADataParser<TBundle>
{
public:
    /// The one key it claims.
    std::string m_DataEntryKey;

    /// The key followed by "DataParser".
    const std::string& UniqueID() const override
    {
        _uniqueID = m_DataEntryKey + "DataParser";
        return _uniqueID;
    }
    std::vector<std::string> GetAllSupportedKeys() const override { return {m_DataEntryKey}; }

    /// Reads "_DataEntryKey".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ADataParser<TBundle>::ReadFields(fields, context);
        context.Read(fields, "_DataEntryKey", m_DataEntryKey);
    }

protected:
    virtual bool TryGetDefinition(const std::string& key, Engine::Ptr<TDefinition>& definition) const = 0;
    virtual std::vector<Engine::Ptr<TDefinition>> GetDefinitions() const = 0;
    virtual bool TryGetDefinitionKey(const Engine::Ptr<TDefinition>& definition, std::string& key) const = 0;

    /// One object holding each keyed definition's fields; a definition that fails to write is logged and left out.
    void Export(TBundle& bundle, const Serialization::JsonSerializer& serializer, SelectedKeys selectedKeys) override
    {
        if (!this->IsSelected(selectedKeys, m_DataEntryKey))
            return;
        Engine::Json object = Engine::Json::object();
        for (const Engine::Ptr<TDefinition>& definition : GetDefinitions())
        {
            std::string key;
            if (!Engine::IsAlive(definition) || !TryGetDefinitionKey(definition, key))
                continue;
            try
            {
                object[key] = Utils::JsonAssetUtils::SerializeAsset(serializer, definition, typeid(TDefinition));
            }
            catch (const std::exception& exception)
            {
                VDEBUG_LOG_EXCEPTION(exception);
            }
        }
        this->AddExportedEntry(bundle, m_DataEntryKey, Engine::ToJsonText(object));
    }

    /// Populates every definition that a property holding a JSON object names; other properties are skipped. An
    /// error ends this parser's work on the bundle.
    void ImportPopulatePass(TBundle& bundle, const Serialization::JsonSerializer& serializer) override
    {
        const std::string* text = this->FindEntry(bundle, m_DataEntryKey);
        if (text == nullptr)
            return;
        bundle.ConsumedKeys().insert(m_DataEntryKey);
        try
        {
            Engine::Json json;
            if (!RemoteDataUtils::TryParseEntryObject(this->LogHeader(), m_DataEntryKey, *text, json))
                return;
            for (auto member = json.begin(); member != json.end(); ++member)
            {
                Engine::Ptr<TDefinition> definition;
                if (member->is_object() && TryGetDefinition(member.key(), definition))
                    Utils::JsonAssetUtils::PopulateAsset(serializer, member.value(), definition);
            }
        }
        catch (const std::exception& exception)
        {
            VDEBUG_LOG_EXCEPTION(exception);
        }
    }

private:
    mutable std::string _uniqueID;
};

} // namespace Vesk::RemoteData
