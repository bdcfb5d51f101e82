#pragma once

#include <functional>
#include <string>

#include "backend/remotedata/AEntryListParser.h"
#include "data/definitions/ADefinitionsProvider.h"

namespace Vesk::RemoteData
{

/// One key and the provider it feeds.
struct UniversalTranslatorDataEntry
{
    std::string m_Key;
    Engine::Ptr<Data::ADefinitionsProvider<>> m_Provider;
    bool m_CreateMissing = false;

    /// Reads "_Provider" and "_CreateMissing".
    void Read(const Engine::Json& element, Engine::AssetLoadContext& context);
    bool HasTarget() const { return Engine::IsAlive(m_Provider); }
    /// What the provider exports.
    Engine::Json Export(const Serialization::JsonSerializer& serializer) const;
};

/// Hands the JSON object of each of its keys to a definitions provider, which creates the definitions it is missing
/// (when asked to) and populates its definitions by their IDs.
class UniversalTranslatorDataParser : public AEntryListParser<UniversalTranslatorDataEntry>
{
protected:
    /// Claims the keys it feeds; the providers of entries that create what is missing create it; errors are logged
    /// per entry.
    void ImportPreprocessPass(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer) override;
    /// The providers populate their definitions; errors are logged per entry.
    void ImportPopulatePass(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer) override;

private:
    /// Claims the key of each entry with a provider and text in the bundle, then hands the entry and its text's
    /// object to `feed` (only for entries that create what is missing when `onlyCreatingMissing`).
    void FeedProviders(IRemoteDataBundle& bundle, bool onlyCreatingMissing,
                       const std::function<void(const DataEntryAsset&, const Engine::Json&)>& feed) const;
};

} // namespace Vesk::RemoteData
