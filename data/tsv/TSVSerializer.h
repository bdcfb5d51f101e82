#pragma once

#include <algorithm>
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"

namespace Engine
{
struct MemberInfo;
} // namespace Engine

// Tab-separated tables of records: a header line of column names, then one line per record, cells matched to the
// record type's fields by column name. A field's column is its TSVColumnNameAttribute's name, or (when reading) its
// own name. Fields are those the type registry describes; cells convert through the type-conversion registry in the
// invariant form, both ways. Cells are neither quoted nor escaped.
namespace Vesk::Serialization::TSVSerializer
{

/// Makes a new record for a row without one.
template <class T> using ElementFactory = std::function<Engine::Ptr<T>()>;

namespace Detail
{
/// One column: its name and the field it fills.
struct Column
{
    std::string Name;
    const Engine::MemberInfo* Field = nullptr;
};

/// The columns of `type`'s instance fields (its own, then its base classes'), in field order: explicit column names
/// only, or with field names for the rest. ArgumentException "An item with the same key has already been added.
/// Key: <name>" when two fields share a column name.
std::vector<Column> BuildColumnMapping(std::type_index type, bool explicitNamesOnly);

/// The header and one line per record (`record(i)` is the i-th record's T part, or null for an empty entry).
std::string Write(std::type_index type, std::size_t count, const std::function<const void*(std::size_t)>& record);

/// A checked, converted table: for each row, the fields to set and their values.
struct Table
{
    struct Cell
    {
        const Engine::MemberInfo* Field = nullptr;
        std::any Value;
    };
    std::vector<std::vector<Cell>> Rows;
};

/// Reads and converts the whole text before anything is changed; the errors of Populate.
Table Read(std::string_view text, std::type_index type);

/// Sets one row's cells on `element` (a T part).
void Apply(const std::vector<Table::Cell>& row, void* element, std::type_index type);
} // namespace Detail

/// The records as tab-separated text: the explicitly named columns only, each line ending with a line break; empty
/// entries of the list are left out. FormatException "No matching headers found! Expected headers:\n\n" when no field
/// has an explicit column name; NotSupportedException for a field type without text converter.
template <class T> std::string Serialize(const std::vector<Engine::Ptr<T>>& records)
{
    return Detail::Write(typeid(T), records.size(),
                         [&records](std::size_t index) -> const void* { return records[index].get(); });
}

/// Updates `current` from the text: row i fills entry i (made with `factory` when missing or empty), columns naming
/// no field and cells beyond the header are skipped, and the list ends as long as the number of rows. The first
/// empty line ends the rows. The whole text is read and converted first: on any error `current` is left as it was.
/// Errors: ArgumentException "Input cannot be empty!" for empty or blank text; FormatException "Header line not
/// found!", or "No matching headers found! Expected headers:\n\n" + the column names one per line; the mapping's
/// duplicate-key error; a cell's conversion error (logged with its line and column).
template <class T>
std::vector<Engine::Ptr<T>>& Populate(std::string_view text, std::vector<Engine::Ptr<T>>& current,
                                      const ElementFactory<T>& factory)
{
    Detail::Table table = Detail::Read(text, typeid(T));
    std::vector<Engine::Ptr<T>> made;
    for (std::size_t row = 0; row < table.Rows.size(); ++row)
        if (row >= current.size() || !current[row])
        {
            Engine::Ptr<T> element = factory ? factory() : nullptr;
            if (!element)
                throw Engine::InvalidOperationException("[TSVSerializer] The element factory made no element");
            made.push_back(std::move(element));
        }
    current.resize(std::max(current.size(), table.Rows.size()));
    auto next = made.begin();
    for (std::size_t row = 0; row < table.Rows.size(); ++row)
    {
        if (!current[row])
            current[row] = std::move(*next++);
        Detail::Apply(table.Rows[row], static_cast<void*>(current[row].get()), typeid(T));
    }
    current.resize(table.Rows.size());
    return current;
}

/// Populate with elements made by T's constructor without arguments.
template <class T> std::vector<Engine::Ptr<T>>& Populate(std::string_view text, std::vector<Engine::Ptr<T>>& current)
{
    static_assert(std::is_default_constructible_v<T>, "records are made without arguments");
    return Populate<T>(text, current, ElementFactory<T>([] { return std::make_shared<T>(); }));
}

/// A new list filled from the text by Populate with `factory`.
template <class T> std::vector<Engine::Ptr<T>> Deserialize(std::string_view text, const ElementFactory<T>& factory)
{
    std::vector<Engine::Ptr<T>> records;
    Populate<T>(text, records, factory);
    return records;
}

/// A new list filled from the text by Populate.
template <class T> std::vector<Engine::Ptr<T>> Deserialize(std::string_view text)
{
    std::vector<Engine::Ptr<T>> records;
    Populate<T>(text, records);
    return records;
}

} // namespace Vesk::Serialization::TSVSerializer
