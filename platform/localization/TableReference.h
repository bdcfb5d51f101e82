#pragma once

#include <cstdint>
#include <string>

namespace Engine
{

/// Names a table collection (the same table in every locale) by its collection name; empty when none.
struct TableReference
{
    /// The collection name ("Menu").
    std::string tableCollectionName;

    TableReference() = default;
    /// A reference to the collection `name`.
    TableReference(std::string name) : tableCollectionName(std::move(name)) {}
    TableReference(const char* name) : tableCollectionName(name) {}

    /// True when no collection is named.
    bool IsEmpty() const { return tableCollectionName.empty(); }
    /// Member-wise equality.
    friend bool operator==(const TableReference&, const TableReference&) = default;
};

/// Names an entry of a table collection by its key name or by its numeric key id; empty when neither.
struct TableEntryReference
{
    /// How the entry is named.
    enum class Type
    {
        Empty,
        Name,
        Id,
    };

    TableEntryReference() = default;
    /// A reference by key name (an empty name: no entry).
    TableEntryReference(std::string key) : _key(std::move(key)), _type(_key.empty() ? Type::Empty : Type::Name) {}
    TableEntryReference(const char* key) : TableEntryReference(std::string(key)) {}
    /// A reference by key id.
    TableEntryReference(int64_t keyId) : _keyId(keyId), _type(Type::Id) {}

    /// How the entry is named.
    Type referenceType() const { return _type; }
    /// The key name (empty unless named by name).
    const std::string& key() const { return _key; }
    /// The key id (0 unless named by id).
    int64_t keyId() const { return _keyId; }
    /// True when no entry is named.
    bool IsEmpty() const { return _type == Type::Empty; }
    /// Member-wise equality.
    friend bool operator==(const TableEntryReference&, const TableEntryReference&) = default;

private:
    std::string _key;
    int64_t _keyId = 0;
    Type _type = Type::Empty;
};

} // namespace Engine
