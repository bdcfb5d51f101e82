/*
 * Turns an authored list of keys and JSON texts into a bundle that the manager imports after its
 * providers. Each call builds a new bundle from copies, so later changes to the list do not reach
 * one already handed out.
 */
#include "backend/remotedata/RemoteDataLocalOverrides.h"

#include <set>
#include <utility>

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Vesk::RemoteData
{

std::shared_ptr<RemoteDataBundle> RemoteDataLocalOverrides::GetDataBundle() const
{
    auto entries = std::make_shared<RemoteDataEntries>();
    // The texts go in unparsed; a malformed one shows up only when a parser reads the bundle.
    for (const DataEntry& entry : m_DataEntries)
        entries->emplace(entry.m_Key, entry.m_Data);
    return std::make_shared<RemoteDataBundle>(std::move(entries));
}

void RemoteDataLocalOverrides::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Cleared only when the fields carry a list, which then replaces the old one instead of adding
    // to it.
    if (fields.is_object() && fields.contains("_DataEntries"))
        m_DataEntries.clear();
    std::set<std::string> keys;
    context.ReadArray(fields, "_DataEntries", [this, &context, &keys](const Engine::Json& element, int) {
        if (!element.is_object())
            return;
        DataEntry entry;
        context.Read(element, "_Key", entry.m_Key);
        context.Read(element, "_Data", entry.m_Data);
        if (!keys.insert(entry.m_Key).second)
        {
            context.NonFatalError("_Key", "gives the key '" + entry.m_Key + "' a second time; it is left out");
            return;
        }
        m_DataEntries.push_back(std::move(entry));
    });
}

} // namespace Vesk::RemoteData
