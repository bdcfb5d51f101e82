#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/localization/TableReference.h"

namespace Engine
{

/// What every locale's table of one collection shares: the entries' key names and ids.
class SharedTableData : public Object
{
public:
    /// The shared data of collection `tableCollectionName`.
    explicit SharedTableData(std::string tableCollectionName);
    ~SharedTableData() override;

    /// The collection's name.
    const std::string& tableCollectionName() const { return Name(); }
    /// Enters `key` under `id`; false (nothing changed) when the key or the id is taken by another pair.
    bool AddKey(const std::string& key, int64_t id);
    /// The key name of `id`, or none.
    std::optional<std::string> GetKey(int64_t id) const;
    /// The id of `key`, or none.
    std::optional<int64_t> GetId(const std::string& key) const;

private:
    std::map<std::string, int64_t, std::less<>> _ids;
    std::map<int64_t, std::string> _keys;
};

/// One localized text of a string table.
struct StringTableEntry
{
    /// The entry's key id.
    int64_t keyId = 0;
    /// The entry's key name.
    std::string key;
    /// The text in the table's locale.
    std::string localizedValue;
    /// Whether the text is formatted as a smart string ({name} placeholders); true unless authored otherwise.
    bool isSmart = true;
};

/// The texts of one collection in one locale, authored as an asset:
/// {"$type": "Engine.StringTable", "_TableCollectionName": "Menu", "_LocaleIdentifier": "en",
///  "_Entries": [{"_Key": "Play", "_Id": 1, "_Localized": "Play", "_IsSmart": true}]}.
/// Keys and ids must be unique within the table; an entry breaking that, or without key, is reported and left out.
class StringTable : public ScriptableObject
{
public:
    /// An empty table (to be read from its asset).
    StringTable();
    /// An empty table of `tableCollectionName` for the locale `localeIdentifier`.
    StringTable(std::string tableCollectionName, std::string localeIdentifier);
    ~StringTable() override;

    /// The collection's name.
    const std::string& tableCollectionName() const { return _tableCollectionName; }
    /// The locale's culture code.
    const std::string& localeIdentifier() const { return _localeIdentifier; }
    /// The collection's shared key data (set when the localization service takes the table in; null before).
    const Ptr<SharedTableData>& sharedData() const { return _sharedData; }
    /// Sets the shared data (localization service use).
    void SetSharedData(Ptr<SharedTableData> data) { _sharedData = std::move(data); }

    /// Adds an entry; false (nothing added) when its key is empty or its key or id is already in the table.
    bool AddEntry(StringTableEntry entry);
    /// Removes the entry of key id `id`; false when there is none.
    bool RemoveEntry(int64_t id);
    /// The entry named by `reference` (key or id), or null.
    const StringTableEntry* GetEntry(const TableEntryReference& reference) const;
    /// Every entry, in key-id order.
    const std::map<int64_t, StringTableEntry>& entries() const { return _entries; }

    /// Reads "_TableCollectionName", "_LocaleIdentifier" (both required) and "_Entries".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

private:
    std::string _tableCollectionName;
    std::string _localeIdentifier;
    Ptr<SharedTableData> _sharedData;
    std::map<int64_t, StringTableEntry> _entries;
    std::map<std::string, int64_t, std::less<>> _idsByKey;
};

} // namespace Engine
