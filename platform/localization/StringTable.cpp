/*
 * Holds the key and id lookups that a collection shares between locales, and the texts of one
 * locale. StringTable stores entries by id with a second index from key to id; AddEntry and
 * RemoveEntry update both together, so a key found in the index leads to an entry. ReadFields also
 * goes through AddEntry, which holds asset data to the same uniqueness rules.
 */
#include "platform/localization/StringTable.h"

#include "platform/assets/AssetLoadContext.h"

namespace Engine
{

SharedTableData::SharedTableData(std::string tableCollectionName) : Object(std::move(tableCollectionName)) {}

SharedTableData::~SharedTableData() = default;

bool SharedTableData::AddKey(const std::string& key, int64_t id)
{
    const auto byKey = _ids.find(key);
    const auto byId = _keys.find(id);
    // Entering the same pair twice succeeds: after "Play" with 1, repeating it gives true, while
    // "Play" with 2 or "Stop" with 1 gives false.
    if (byKey != _ids.end() || byId != _keys.end())
        return byKey != _ids.end() && byKey->second == id;
    _ids.emplace(key, id);
    _keys.emplace(id, key);
    return true;
}

std::optional<std::string> SharedTableData::GetKey(int64_t id) const
{
    const auto found = _keys.find(id);
    return found == _keys.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::optional<int64_t> SharedTableData::GetId(const std::string& key) const
{
    const auto found = _ids.find(key);
    return found == _ids.end() ? std::nullopt : std::optional<int64_t>(found->second);
}

StringTable::StringTable() = default;

StringTable::StringTable(std::string tableCollectionName, std::string localeIdentifier)
    : _tableCollectionName(std::move(tableCollectionName)), _localeIdentifier(std::move(localeIdentifier))
{
    // Uses the members because the parameters have been moved from; "Menu" and "en" give
    // "Menu_en".
    SetName(_tableCollectionName + "_" + _localeIdentifier);
}

StringTable::~StringTable() = default;

bool StringTable::AddEntry(StringTableEntry entry)
{
    // All checks come before either map is touched, so a refused entry leaves the two in step.
    if (entry.key.empty() || _entries.contains(entry.keyId) || _idsByKey.contains(entry.key))
        return false;
    // The index is filled first, while `entry` still holds its key; the move below takes the text
    // away.
    _idsByKey.emplace(entry.key, entry.keyId);
    const int64_t id = entry.keyId;
    _entries.emplace(id, std::move(entry));
    return true;
}

bool StringTable::RemoveEntry(int64_t id)
{
    const auto found = _entries.find(id);
    if (found == _entries.end())
        return false;
    // The index goes first because the key is read from the entry that the next line destroys.
    _idsByKey.erase(found->second.key);
    _entries.erase(found);
    return true;
}

// A name is resolved to an id first, an id is used directly, and an empty reference gives null.
// The pointer refers into the map and stays valid while other entries come and go, until this
// entry is removed or the table destroyed.
const StringTableEntry* StringTable::GetEntry(const TableEntryReference& reference) const
{
    int64_t id = reference.keyId();
    if (reference.referenceType() == TableEntryReference::Type::Name)
    {
        const auto found = _idsByKey.find(reference.key());
        if (found == _idsByKey.end())
            return nullptr;
        id = found->second;
    }
    else if (reference.referenceType() != TableEntryReference::Type::Id)
        return nullptr;
    const auto found = _entries.find(id);
    return found == _entries.end() ? nullptr : &found->second;
}

void StringTable::ReadFields(const Json& fields, AssetLoadContext& context)
{
    if (!context.Read(fields, "_TableCollectionName", _tableCollectionName) || _tableCollectionName.empty())
        context.Error("_TableCollectionName", "must name the table collection");
    if (!context.Read(fields, "_LocaleIdentifier", _localeIdentifier) || _localeIdentifier.empty())
        context.Error("_LocaleIdentifier", "must name the locale's culture code");
    context.ReadArray(fields, "_Entries", [&](const Json& element, int index) {
        StringTableEntry entry;
        // Names the element by its index, such as "_Entries[2]", so a report points at the entry
        // concerned.
        const std::string field = "_Entries[" + std::to_string(index) + "]";
        if (!context.Read(element, "_Key", entry.key) || entry.key.empty())
        {
            context.NonFatalError(field, "has no \"_Key\" and is left out");
            return;
        }
        if (!context.Read(element, "_Id", entry.keyId))
        {
            context.NonFatalError(field, "has no \"_Id\" and is left out");
            return;
        }
        // The results of these two reads are ignored: an entry lacking either field is still
        // added.
        context.Read(element, "_Localized", entry.localizedValue);
        context.Read(element, "_IsSmart", entry.isSmart);
        if (!AddEntry(std::move(entry)))
            context.NonFatalError(field, "repeats a key or id of the table and is left out");
    });
}

} // namespace Engine
