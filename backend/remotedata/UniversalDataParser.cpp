#include "backend/remotedata/UniversalDataParser.h"

#include <utility>

#include "backend/remotedata/RemoteDataUtils.h"
#include "core/logging/Debug.h"
#include "data/json/JsonAssetUtils.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Vesk::RemoteData
{

std::vector<std::string> UniversalDataParser::GetAllSupportedKeys() const
{
    return RemoteDataUtils::KeysOf(m_Definitions);
}

void UniversalDataParser::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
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
            context.ReadReference(element, "_Asset", entry.m_Asset);
        }
    });
}

void UniversalDataParser::Export(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer,
                                 SelectedKeys selectedKeys)
{
    for (const DataEntryAsset& entry : m_Definitions)
    {
        if (!Engine::IsAlive(entry.m_Asset) || !IsSelected(selectedKeys, entry.m_Key))
            continue;
        try
        {
            const Engine::Json json =
                Utils::JsonAssetUtils::SerializeAsset(serializer, entry.m_Asset, typeid(*entry.m_Asset));
            AddExportedEntry(bundle, entry.m_Key, Engine::ToJsonText(json));
        }
        catch (const std::exception& exception)
        {
            VDEBUG_LOG_EXCEPTION(exception);
        }
    }
}

void UniversalDataParser::ImportPreprocessPass(IRemoteDataBundle& bundle, const Serialization::JsonSerializer&)
{
    for (const DataEntryAsset& entry : m_Definitions)
        if (FindEntry(bundle, entry.m_Key) != nullptr)
            bundle.ConsumedKeys().insert(entry.m_Key);
}

void UniversalDataParser::ImportPopulatePass(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer)
{
    for (const DataEntryAsset& entry : m_Definitions)
    {
        const std::string* text = FindEntry(bundle, entry.m_Key);
        if (text == nullptr)
            continue;
        bundle.ConsumedKeys().insert(entry.m_Key);
        if (!Engine::IsAlive(entry.m_Asset))
        {
            VDEBUG_LOG_ERROR(LogHeader() + "The entry '" + entry.m_Key + "' has no asset to fill.");
            continue;
        }
        RemoteDataUtils::ApplyEntryObject(LogHeader(), entry.m_Key, *text, [&](const Engine::Json& json) {
            Utils::JsonAssetUtils::PopulateAsset(serializer, json, entry.m_Asset);
        });
    }
}

} // namespace Vesk::RemoteData
