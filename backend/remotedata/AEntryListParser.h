#pragma once

#include <string>
#include <vector>

#include "backend/remotedata/ADataParser.h"
#include "backend/remotedata/RemoteDataUtils.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Vesk::RemoteData
{

/// A parser of a list of keyed entries ("_Definitions"), each feeding one target of its own. An entry has `m_Key`,
/// `Read(element, context)` for its other authored fields, `HasTarget()` and `Export(serializer)` for the JSON its
/// target exports.
template <class TEntry> class AEntryListParser : public ADataParser<IRemoteDataBundle>
{
public:
    using DataEntryAsset = TEntry;

    std::string m_UniqueID;
    std::vector<TEntry> m_Definitions;

    const std::string& UniqueID() const override { return m_UniqueID; }
    /// The keys of the entries, in list order.
    std::vector<std::string> GetAllSupportedKeys() const override { return RemoteDataUtils::KeysOf(m_Definitions); }

    /// Reads "_UniqueID" and "_Definitions" (each "_Key" and the entry's own fields).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ADataParser<IRemoteDataBundle>::ReadFields(fields, context);
        context.Read(fields, "_UniqueID", m_UniqueID);
        // Read in place, into a list sized first: the database empties a reference there when its asset fails
        // later.
        if (fields.is_object() && fields.contains("_Definitions"))
        {
            m_Definitions.clear();
            if (const auto& definitions = fields.at("_Definitions"); definitions.is_array())
                m_Definitions.reserve(definitions.size());
        }
        context.ReadArray(fields, "_Definitions", [this, &context](const Engine::Json& element, int) {
            TEntry& entry = m_Definitions.emplace_back();
            if (element.is_object())
            {
                context.Read(element, "_Key", entry.m_Key);
                entry.Read(element, context);
            }
        });
    }

protected:
    /// Each selected entry with a target, as the compact JSON its target exports; a failing entry is logged and the
    /// next one follows.
    void Export(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer,
                SelectedKeys selectedKeys) override
    {
        for (const TEntry& entry : m_Definitions)
        {
            if (!entry.HasTarget() || !IsSelected(selectedKeys, entry.m_Key))
                continue;
            try
            {
                AddExportedEntry(bundle, entry.m_Key, Engine::ToJsonText(entry.Export(serializer)));
            }
            catch (const std::exception& exception)
            {
                VDEBUG_LOG_EXCEPTION(exception);
            }
        }
    }
};

} // namespace Vesk::RemoteData
