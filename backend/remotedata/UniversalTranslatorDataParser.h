#pragma once

#include <string>
#include <vector>

#include "backend/remotedata/ADataParser.h"
#include "data/definitions/ADefinitionsProvider.h"

namespace Vesk::RemoteData
{

/// Hands the JSON object of each of its keys to a definitions provider, which creates the definitions it is missing
/// (when asked to) and populates its definitions by their IDs.
class UniversalTranslatorDataParser : public ADataParser<IRemoteDataBundle>
{
public:
    /// One key and the provider it feeds.
    struct DataEntryAsset
    {
        std::string m_Key;
        Engine::Ptr<Data::ADefinitionsProvider<>> m_Provider;
        bool m_CreateMissing = false;
    };

    std::string m_UniqueID;
    std::vector<DataEntryAsset> m_Definitions;

    const std::string& UniqueID() const override { return m_UniqueID; }
    /// The keys of the entries, in list order.
    std::vector<std::string> GetAllSupportedKeys() const override;

    /// Reads "_UniqueID" and "_Definitions" (each "_Key", "_Provider", "_CreateMissing").
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Each selected entry's key with what its provider exports.
    void Export(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer,
                SelectedKeys selectedKeys) override;
    /// Claims the keys it feeds; the providers of entries that create what is missing create it; errors are logged
    /// per entry.
    void ImportPreprocessPass(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer) override;
    /// The providers populate their definitions; errors are logged per entry.
    void ImportPopulatePass(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer) override;
};

} // namespace Vesk::RemoteData
