#pragma once

#include <type_traits>
#include <vector>

#include "data/scriptableids/ScriptableID.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::DataStructures::ScriptableIDs
{

/// An authored list of identifier assets (authored as "_Collection": a list of references).
template <class TScriptableID> class ScriptableIDCollection : public Engine::ScriptableObject
{
    static_assert(std::is_base_of_v<ScriptableID, TScriptableID>, "a collection lists identifier assets");

public:
    /// The identifiers in their authored order; a view of the list, so later changes to it show through.
    const std::vector<Engine::Ptr<TScriptableID>>& Collection() const { return m_Collection; }

    /// Reads "_Collection"; an entry naming no identifier of the type is reported and kept as an empty entry.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        context.ReadReferenceList(fields, "_Collection", m_Collection);
    }

protected:
    /// Authored as "_Collection".
    std::vector<Engine::Ptr<TScriptableID>> m_Collection;
};

} // namespace Vesk::DataStructures::ScriptableIDs
