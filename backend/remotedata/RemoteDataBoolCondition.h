#pragma once

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::RemoteData
{

/// A condition on a remote boolean by key and path, with a fallback for every case in which there is none.
class RemoteDataBoolCondition : public Engine::Object, public Conditions::ICondition, public Engine::IAssetFieldReader
{
public:
    std::string m_RemoteId;
    bool m_FallbackValue = false;
    std::vector<std::string> m_RemoteKeyTree;

    /// The remote boolean; the fallback before the remote data service is registered (logged), without a value, or
    /// for a text that is no boolean.
    bool Evaluate() override;

    /// Reads "_RemoteId", "_FallbackValue" and "_RemoteKeyTree".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::RemoteData
