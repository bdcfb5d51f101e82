/*
 * Fills authored assets from a bundle in two passes over m_Definitions: the first only marks the
 * keys it finds as consumed, the second parses each text and writes it into the entry's asset.
 * Entries whose key the bundle lacks are passed over in both.
 */
#include "backend/remotedata/UniversalDataParser.h"

#include <utility>

#include "backend/remotedata/RemoteDataUtils.h"
#include "core/logging/Debug.h"
#include "data/json/JsonAssetUtils.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Vesk::RemoteData
{

void UniversalDataEntry::Read(const Engine::Json& element, Engine::AssetLoadContext& context)
{
    context.ReadReference(element, "_Asset", m_Asset);
}

Engine::Json UniversalDataEntry::Export(const Serialization::JsonSerializer& serializer) const
{
    // typeid of the dereferenced pointer names the asset's runtime class, so a derived asset
    // exports its own fields too; m_Asset must not be null here.
    return Utils::JsonAssetUtils::SerializeAsset(serializer, m_Asset, typeid(*m_Asset));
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
        // Claimed before the asset is checked, so a key whose asset is gone still counts as
        // consumed.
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
