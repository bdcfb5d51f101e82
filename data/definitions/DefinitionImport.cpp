/*
 * Filters a JSON object of definitions, keyed by ID, down to the entries an import may use.
 * AcceptedEntries bounds the number of entries, then checks each entry's ID length and value
 * count, and collects copies of those that pass, leaving the input unchanged. ADefinitionsProvider
 * runs both its creating and its populating step on such a result, so the two select alike for the
 * same input.
 */
#include "data/definitions/DefinitionImport.h"

#include <vector>

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "platform/json/Json.h"

namespace Vesk::Data::DefinitionImport
{

namespace
{

constexpr const char* UNIQUE_ID_KEY = "_UniqueID";

// Whether `root` holds at most `limit` values, itself and nested ones counted; walked without recursion, so that a
// deeply nested entry cannot exhaust the stack.
bool HasAtMostValues(const Engine::Json& root, std::size_t limit)
{
    std::vector<const Engine::Json*> pending{&root};
    std::size_t count = 0;
    while (!pending.empty())
    {
        const Engine::Json* value = pending.back();
        pending.pop_back();
        ++count;
        if (value->is_structured())
        {
            // The values counted and those pending never exceed the limit together, so the
            // subtraction cannot wrap while limit is at least 1. With limit 5, a root of 3 members
            // leaves room for 1 more value, and a member holding 2 is refused before they are
            // queued.
            if (value->size() > limit - count - pending.size())
                return false;
            for (const Engine::Json& child : *value)
                pending.push_back(&child);
        }
    }
    return count <= limit;
}

} // namespace

Engine::Json AcceptedEntries(const Engine::Json& items, const std::string& logHeader)
{
    if (!items.is_object())
        return nullptr;
    if (items.size() > MAX_ENTRIES)
    {
        VDEBUG_LOG_ERROR(fmt::format("{}Refused an object of {} definitions: at most {} are imported at once.",
                                     logHeader, items.size(), MAX_ENTRIES));
        return nullptr;
    }
    Engine::Json accepted = Engine::Json::object();
    for (auto member = items.begin(); member != items.end(); ++member)
    {
        const std::string& id = member.key();
        // Entries that are not objects are skipped without a log line, unlike the refusals below.
        if (!member->is_object())
            continue;
        if (id.empty() || id.size() > MAX_ID_LENGTH)
        {
            VDEBUG_LOG_ERROR(fmt::format("{}Left out a definition whose ID is {} bytes long: IDs have 1 to {} bytes.",
                                         logHeader, id.size(), MAX_ID_LENGTH));
            continue;
        }
        if (!HasAtMostValues(member.value(), MAX_ENTRY_VALUES))
        {
            VDEBUG_LOG_ERROR(fmt::format("{}Left out definition '{}': it holds more than {} JSON values.", logHeader,
                                         id, MAX_ENTRY_VALUES));
            continue;
        }
        Engine::Json entry = member.value();
        // A "_UniqueID" that is not a string equal to the key is dropped, since populating would
        // otherwise hand it to SetUniqueID. It is logged before the erase, which invalidates the
        // iterator.
        if (const auto named = entry.find(UNIQUE_ID_KEY);
            named != entry.end() && !(named->is_string() && named->get_ref<const std::string&>() == id))
        {
            VDEBUG_LOG_ERROR(fmt::format("{}Definition '{}' names another {} ({}); its ID stays '{}'.", logHeader, id,
                                         UNIQUE_ID_KEY, Engine::ToJsonText(*named), id));
            entry.erase(UNIQUE_ID_KEY);
        }
        accepted[id] = std::move(entry);
    }
    return accepted;
}

} // namespace Vesk::Data::DefinitionImport
