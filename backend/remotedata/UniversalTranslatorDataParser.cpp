#include "backend/remotedata/UniversalTranslatorDataParser.h"

#include <utility>

#include "backend/remotedata/RemoteDataUtils.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Vesk::RemoteData
{

void UniversalTranslatorDataEntry::Read(const Engine::Json& element, Engine::AssetLoadContext& context)
{
    context.ReadReference(element, "_Provider", m_Provider);
    context.Read(element, "_CreateMissing", m_CreateMissing);
}

Engine::Json UniversalTranslatorDataEntry::Export(const Serialization::JsonSerializer& serializer) const
{
    return m_Provider->ExportDefinitions(serializer);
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
