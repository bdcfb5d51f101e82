/*
 * Converts records to and from tab-separated text without knowing their C++ type: the header's
 * templates pass a std::type_index and untyped pointers, and the field descriptions of the type
 * registry do the rest. Both directions start from BuildColumnMapping; Write takes explicitly
 * named columns only, while Read also accepts field names. Read produces a Table of converted
 * values and touches no record, and Apply later stores one row of it through the fields' setters.
 * That split lets the caller finish all parsing before it changes its list.
 */
#include "data/tsv/TSVSerializer.h"

#include <unordered_map>
#include <utility>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "core/reflection/TypeExtensions.h"
#include "data/tsv/TSVColumnNameAttribute.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/text/AsciiText.h"

namespace Vesk::Serialization::TSVSerializer::Detail
{

namespace
{
constexpr char CELL_SEPARATOR = '\t';
// The platform's line break.
constexpr const char* LINE_BREAK = "\n";

// The first attribute that is not a default one wins. With none, `name` stays untouched and the
// caller decides whether the field name may stand in.
bool TryGetExplicitColumnName(const Engine::MemberInfo& field, std::string& name)
{
    for (const TSVColumnNameAttribute* attribute :
         Engine::TypeRegistry::Global().GetAttributes<TSVColumnNameAttribute>(field))
        if (!attribute->IsDefaultAttribute())
        {
            name = attribute->ColumnName();
            return true;
        }
    return false;
}

bool TryGetFallbackColumnName(const Engine::MemberInfo& field, std::string& name)
{
    name = field.Name;
    return true;
}

std::string JoinNames(const std::vector<Column>& columns, std::string_view separator)
{
    std::string joined;
    for (std::size_t i = 0; i < columns.size(); ++i)
    {
        if (i > 0)
            joined += separator;
        joined += columns[i].Name;
    }
    return joined;
}

[[noreturn]] void ThrowNoMatchingHeaders(const std::vector<Column>& columns)
{
    // Write calls this with no columns, so its message ends after the blank line; Read passes its
    // full mapping and so lists the names it would have accepted.
    throw Engine::FormatException("No matching headers found! Expected headers:\n\n" + JoinNames(columns, "\n"));
}

// Splits at every tab; empty cells are kept.
std::vector<std::string_view> SplitCells(std::string_view line)
{
    // The cells are views into `line`, so the text behind it must outlive them.
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t tab = line.find(CELL_SEPARATOR); tab != std::string_view::npos;
         tab = line.find(CELL_SEPARATOR, start))
    {
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    // What follows the last tab is a cell too, so n tabs give n + 1 cells: "bow\t\t7" gives "bow",
    // "" and "7".
    cells.push_back(line.substr(start));
    return cells;
}

// Reads lines ended by "\r\n", "\r" or "\n", like a text reader.
class LineReader
{
public:
    explicit LineReader(std::string_view text) : _text(text) {}

    bool Next(std::string_view& line)
    {
        // A final line break yields no extra empty line: after "a\n" the position is 2, which is
        // the size.
        if (_position >= _text.size())
            return false;
        const std::size_t end = _text.find_first_of("\r\n", _position);
        ++_lineNumber;
        if (end == std::string_view::npos)
        {
            line = _text.substr(_position);
            _position = _text.size();
            return true;
        }
        line = _text.substr(_position, end - _position);
        _position = end + 1;
        // Takes "\r\n" as one break. Otherwise its '\n' would come back as an empty line, which
        // ends the rows in Read.
        if (_text[end] == '\r' && _position < _text.size() && _text[_position] == '\n')
            ++_position;
        return true;
    }
    // 1-based number of the line read last.
    int LineNumber() const { return _lineNumber; }

private:
    std::string_view _text;
    std::size_t _position = 0;
    int _lineNumber = 0;
};

// The field's owner part of a record given as its `type` part.
void* FieldOwner(const void* record, std::type_index type, const Engine::MemberInfo& field)
{
    // The declaring type may be a base class of `type`, hence the upcast before a getter or setter
    // is used. The const is dropped because Apply needs a writable owner; Write hands the result
    // to getters only.
    return Engine::TypeRegistry::Global().Upcast(const_cast<void*>(record), type, field.DeclaringType);
}
} // namespace

std::vector<Column> BuildColumnMapping(std::type_index type, bool explicitNamesOnly)
{
    std::vector<Column> columns;
    // A type the registry does not know gives no columns, which Write and Read both turn into the
    // "No matching headers" error.
    const Engine::TypeInfo* info = Engine::TypeRegistry::Global().Find(type);
    if (info == nullptr)
        return columns;
    using Core::Utils::BindingFlags;
    std::unordered_map<std::string, std::size_t> taken;
    for (const Engine::MemberInfo* field : Core::Utils::TypeExtensions::GetFieldInfosIncludingBaseClasses(
             *info, BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic))
    {
        std::string name;
        if (!TryGetExplicitColumnName(*field, name) && (explicitNamesOnly || !TryGetFallbackColumnName(*field, name)))
            continue;
        // `emplace` copies the name, so it is still whole for the message and for the move below.
        if (!taken.emplace(name, columns.size()).second)
            throw Engine::ArgumentException("An item with the same key has already been added. Key: " + name);
        columns.push_back(Column{std::move(name), field});
    }
    return columns;
}

std::string Write(std::type_index type, std::size_t count, const std::function<const void*(std::size_t)>& record)
{
    const std::vector<Column> columns = BuildColumnMapping(type, true);
    // Checked before any record is fetched, so even an empty list fails when the type has no
    // explicit column name.
    if (columns.empty())
        ThrowNoMatchingHeaders(columns);
    const Engine::TypeConverterRegistry& converters = Engine::TypeConverterRegistry::Global();
    // The separator is a single char without a terminator, so the view must be given its length.
    std::string text = JoinNames(columns, std::string_view(&CELL_SEPARATOR, 1)) + LINE_BREAK;
    for (std::size_t index = 0; index < count; ++index)
    {
        const void* element = record(index);
        // An empty entry holds no data; a row of empty cells would not read back.
        if (element == nullptr)
            continue;
        for (std::size_t column = 0; column < columns.size(); ++column)
        {
            if (column > 0)
                text += CELL_SEPARATOR;
            const Engine::MemberInfo& field = *columns[column].Field;
            // A field without a getter leaves its cell empty; the separator is still written, so
            // later cells stay under their headers.
            if (field.Get)
                text += converters.ConvertToInvariantString(field.Get(FieldOwner(element, type, field)));
        }
        text += LINE_BREAK;
    }
    return text;
}

Table Read(std::string_view text, std::type_index type)
{
    // The trimmed text serves this test only. Reading goes on with the original, so a leading line
    // break gives an empty header line and is not skipped.
    if (Engine::TrimAsciiWhiteSpace(text).empty())
        throw Engine::ArgumentException("Input cannot be empty!");
    LineReader reader(text);
    std::string_view headerLine;
    if (!reader.Next(headerLine))
        throw Engine::FormatException("Header line not found!");

    const std::vector<Column> columns = BuildColumnMapping(type, false);
    // The keys are views of the names held in `columns`, which must therefore stay alive and
    // unchanged as long as the map.
    std::unordered_map<std::string_view, const Engine::MemberInfo*> fieldsByName;
    for (const Column& column : columns)
        fieldsByName.emplace(column.Name, column.Field);
    const std::vector<std::string_view> headers = SplitCells(headerLine);
    std::vector<const Engine::MemberInfo*> headerFields;
    bool anyMatch = false;
    for (std::string_view header : headers)
    {
        // Names must match exactly, including case and spaces. A name repeated in the header finds
        // the same field again, and since Apply goes from left to right, the last such cell wins.
        auto found = fieldsByName.find(header);
        const Engine::MemberInfo* field = found == fieldsByName.end() ? nullptr : found->second;
        // Checked before any row, so that applying the rows cannot stop half-way.
        if (field != nullptr && !field->Set)
            throw Engine::NotSupportedException("Field '" + field->Name + "' of column '" + std::string(header) +
                                                "' cannot be set.");
        // Unknown columns are stored as null, which keeps the indexes in step with `headers` and
        // the cells.
        headerFields.push_back(field);
        anyMatch = anyMatch || field != nullptr;
    }
    if (!anyMatch)
        ThrowNoMatchingHeaders(columns);

    const Engine::TypeConverterRegistry& converters = Engine::TypeConverterRegistry::Global();
    Table table;
    std::string_view line;
    // Only a line without any character ends the rows; a line of tabs is a row of empty cells and
    // goes through conversion.
    while (reader.Next(line) && !line.empty())
    {
        const std::vector<std::string_view> cells = SplitCells(line);
        std::vector<Table::Cell> row;
        // Stops at the shorter of the two: a missing cell makes no entry, so its field keeps its
        // value.
        for (std::size_t column = 0; column < cells.size() && column < headers.size(); ++column)
        {
            const Engine::MemberInfo* field = headerFields[column];
            if (field == nullptr)
                continue;
            try
            {
                row.push_back(
                    Table::Cell{field, converters.ConvertFromInvariantString(field->ValueType, cells[column])});
            }
            catch (const std::exception& error)
            {
                // Logs the position because the rethrown exception carries only its own message;
                // the bare `throw` keeps its type.
                VDEBUG_LOG_ERROR(Core::LogHeader::Make("TSVSerializer") + "Line " +
                                 std::to_string(reader.LineNumber()) + ", column '" + std::string(headers[column]) +
                                 "': " + error.what());
                throw;
            }
        }
        // Added even when no cell matched a field, because Populate pairs rows with list entries
        // by index.
        table.Rows.push_back(std::move(row));
    }
    return table;
}

void Apply(const std::vector<Table::Cell>& row, void* element, std::type_index type)
{
    // Calls the setters unchecked: Read has already refused matched fields without one.
    for (const Table::Cell& cell : row)
        cell.Field->Set(FieldOwner(element, type, *cell.Field), cell.Value);
}

} // namespace Vesk::Serialization::TSVSerializer::Detail
