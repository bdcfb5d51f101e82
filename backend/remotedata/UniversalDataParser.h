#pragma once

#include <string>

#include "backend/remotedata/AEntryListParser.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::RemoteData
{

/// One key and the asset it fills.
struct UniversalDataEntry
{
    std::string m_Key;
    Engine::Ptr<Engine::ScriptableObject> m_Asset;

    /// Reads "_Asset".
    void Read(const Engine::Json& element, Engine::AssetLoadContext& context);
    bool HasTarget() const { return Engine::IsAlive(m_Asset); }
    /// The asset as JSON of its own class.
    Engine::Json Export(const Serialization::JsonSerializer& serializer) const;
};

/// Writes the JSON object of each of its keys into one authored asset: the object's properties overwrite the
/// asset's fields of those names, the other fields keep their values.
class UniversalDataParser : public AEntryListParser<UniversalDataEntry>
{
protected:
    /// Claims the keys of the bundle that it fills, so that the holder does not cache them as unclaimed.
    void ImportPreprocessPass(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer) override;
    /// Fills each entry's asset from its key's text; an entry that fails is logged and the next one follows.
    void ImportPopulatePass(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer) override;
};

} // namespace Vesk::RemoteData
