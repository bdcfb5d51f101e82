#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/remotedata/RemoteDataBundle.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::RemoteData
{

/// Authored values that win over every provider's: key to JSON text.
class RemoteDataLocalOverrides : public Engine::ScriptableObject
{
public:
    /// One key and its JSON text.
    struct DataEntry
    {
        std::string m_Key;
        std::string m_Data;
    };

    std::vector<DataEntry> m_DataEntries;

    /// A new bundle of the entries.
    std::shared_ptr<RemoteDataBundle> GetDataBundle() const;

    /// Reads "_DataEntries" (each "_Key" and "_Data"); a key given twice is reported and its later entry left out.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::RemoteData
