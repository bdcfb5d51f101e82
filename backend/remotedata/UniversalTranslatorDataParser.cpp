/*
 * Routes remote texts to definitions providers in two passes that share FeedProviders. The
 * preprocess pass lets providers create missing definitions, so that the populate pass, which must
 * come second, finds them by ID. The passes differ only in the provider method they hand over and
 * in whether entries without m_CreateMissing are fed.
 */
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
    // Dereferences the provider without a check, so callers need HasTarget to hold first.
    return m_Provider->ExportDefinitions(serializer);
}

void UniversalTranslatorDataParser::ImportPreprocessPass(IRemoteDataBundle& bundle,
                                                         const Serialization::JsonSerializer& serializer)
{
    FeedProviders(bundle, true, [&serializer](const DataEntryAsset& entry, const Engine::Json& json) {
        entry.m_Provider->CreateMissingDefinitions(json, serializer);
    });
}

void UniversalTranslatorDataParser::ImportPopulatePass(IRemoteDataBundle& bundle,
                                                       const Serialization::JsonSerializer& serializer)
{
    FeedProviders(bundle, false, [&serializer](const DataEntryAsset& entry, const Engine::Json& json) {
        entry.m_Provider->PopulateDefinitions(json, serializer);
    });
}

void UniversalTranslatorDataParser::FeedProviders(
    IRemoteDataBundle& bundle, bool onlyCreatingMissing,
    const std::function<void(const DataEntryAsset&, const Engine::Json&)>& feed) const
{
    for (const DataEntryAsset& entry : m_Definitions)
    {
        const std::string* text = FindEntry(bundle, entry.m_Key);
        // An entry without a live provider is left before the claim, so its key stays unclaimed
        // and the holder may cache it.
        if (!Engine::IsAlive(entry.m_Provider) || text == nullptr)
            continue;
        // Claimed in both passes: in the first, before the holder's pass, so that the holder does not cache the key
        // as unclaimed.
        bundle.ConsumedKeys().insert(entry.m_Key);
        // Comes after the claim on purpose: an entry that creates nothing must still claim its key
        // in the first pass.
        if (onlyCreatingMissing && !entry.m_CreateMissing)
            continue;
        // The lambda holds references to `entry` and `feed`, which is sound because
        // ApplyEntryObject uses it within this call.
        RemoteDataUtils::ApplyEntryObject(LogHeader(), entry.m_Key, *text,
                                          [&entry, &feed](const Engine::Json& json) { feed(entry, json); });
    }
}

} // namespace Vesk::RemoteData
