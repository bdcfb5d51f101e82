#include "backend/remotedata/UniversalTranslatorDataParser.h"

#include <utility>

#include "backend/remotedata/RemoteDataUtils.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Vesk::RemoteData
{

std::vector<std::string> UniversalTranslatorDataParser::GetAllSupportedKeys() const
{
    return RemoteDataUtils::KeysOf(m_Definitions);
}

void UniversalTranslatorDataParser::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ADataParser<IRemoteDataBundle>::ReadFields(fields, context);
    context.Read(fields, "_UniqueID", m_UniqueID);
    // Read in place, into a list sized first: the database empties a reference there when its asset fails later.
    if (fields.is_object() && fields.contains("_Definitions"))
    {
        m_Definitions.clear();
        if (const auto& definitions = fields.at("_Definitions"); definitions.is_array())
            m_Definitions.reserve(definitions.size());
    }
    context.ReadArray(fields, "_Definitions", [this, &context](const Engine::Json& element, int) {
        DataEntryAsset& entry = m_Definitions.emplace_back();
        if (element.is_object())
        {
            context.Read(element, "_Key", entry.m_Key);
            context.ReadReference(element, "_Provider", entry.m_Provider);
            context.Read(element, "_CreateMissing", entry.m_CreateMissing);
        }
    });
}

void UniversalTranslatorDataParser::Export(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer,
                                           SelectedKeys selectedKeys)
{
    for (const DataEntryAsset& entry : m_Definitions)
    {
        if (!Engine::IsAlive(entry.m_Provider) || !IsSelected(selectedKeys, entry.m_Key))
            continue;
        try
        {
            AddExportedEntry(bundle, entry.m_Key, Engine::ToJsonText(entry.m_Provider->ExportDefinitions(serializer)));
        }
        catch (const std::exception& exception)
        {
            VDEBUG_LOG_EXCEPTION(exception);
        }
    }
}

void UniversalTranslatorDataParser::ImportPreprocessPass(IRemoteDataBundle& bundle,
                                                         const Serialization::JsonSerializer& serializer)
{
    for (const DataEntryAsset& entry : m_Definitions)
    {
        const std::string* text = FindEntry(bundle, entry.m_Key);
        if (!Engine::IsAlive(entry.m_Provider) || text == nullptr)
            continue;
        // Claimed here, before the holder's pass, so that the holder does not cache the key as unclaimed.
        bundle.ConsumedKeys().insert(entry.m_Key);
        if (!entry.m_CreateMissing)
            continue;
        RemoteDataUtils::ApplyEntryObject(LogHeader(), entry.m_Key, *text, [&](const Engine::Json& json) {
            entry.m_Provider->CreateMissingDefinitions(json, serializer);
        });
    }
}

void UniversalTranslatorDataParser::ImportPopulatePass(IRemoteDataBundle& bundle,
                                                       const Serialization::JsonSerializer& serializer)
{
    for (const DataEntryAsset& entry : m_Definitions)
    {
        const std::string* text = FindEntry(bundle, entry.m_Key);
        if (!Engine::IsAlive(entry.m_Provider) || text == nullptr)
            continue;
        bundle.ConsumedKeys().insert(entry.m_Key);
        RemoteDataUtils::ApplyEntryObject(LogHeader(), entry.m_Key, *text, [&](const Engine::Json& json) {
            entry.m_Provider->PopulateDefinitions(json, serializer);
        });
    }
}

} // namespace Vesk::RemoteData
