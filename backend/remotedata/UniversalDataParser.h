#pragma once

#include <string>
#include <vector>

#include "backend/remotedata/ADataParser.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::RemoteData
{

/// Writes the JSON object of each of its keys into one authored asset: the object's properties overwrite the
/// asset's fields of those names, the other fields keep their values.
class UniversalDataParser : public ADataParser<IRemoteDataBundle>
{
public:
    /// One key and the asset it fills.
    struct DataEntryAsset
    {
        std::string m_Key;
        Engine::Ptr<Engine::ScriptableObject> m_Asset;
    };

    std::string m_UniqueID;
    std::vector<DataEntryAsset> m_Definitions;

    const std::string& UniqueID() const override { return m_UniqueID; }
    /// The keys of the entries, in list order.
    std::vector<std::string> GetAllSupportedKeys() const override;

    /// Reads "_UniqueID" and "_Definitions" (each "_Key" and "_Asset").
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Each selected entry's asset as compact JSON of its own class.
    void Export(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer,
                SelectedKeys selectedKeys) override;
    /// Claims the keys of the bundle that it fills, so that the holder does not cache them as unclaimed.
    void ImportPreprocessPass(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer) override;
    /// Fills each entry's asset from its key's text; an entry that fails is logged and the next one follows.
    void ImportPopulatePass(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer) override;
};

} // namespace Vesk::RemoteData
