#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace Vesk::Serialization
{

/// Gives a field its column in tab-separated tables (attach with TypeBuilder's MemberAttribute).
class TSVColumnNameAttribute
{
public:
    /// The column named `columnName`.
    explicit TSVColumnNameAttribute(std::string columnName) : _columnName(std::move(columnName)) {}

    /// The column's name.
    const std::string& ColumnName() const { return _columnName; }
    /// True when no name is given (the field then goes by its own name, where field names are allowed).
    bool IsDefaultAttribute() const { return _columnName.empty(); }
    /// Equal when the column names are equal.
    bool Equals(const TSVColumnNameAttribute& other) const { return _columnName == other._columnName; }
    friend bool operator==(const TSVColumnNameAttribute& a, const TSVColumnNameAttribute& b) { return a.Equals(b); }
    /// The hash of the column name.
    std::size_t GetHashCode() const { return std::hash<std::string>{}(_columnName); }

private:
    std::string _columnName;
};

} // namespace Vesk::Serialization
