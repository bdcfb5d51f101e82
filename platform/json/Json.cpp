#include "platform/json/Json.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/io/FileText.h"

namespace Engine
{
namespace
{

std::string PositionedError(std::string_view text, size_t offset, std::string_view sourceName, std::string_view reason)
{
    const TextPosition position = PositionAtOffset(text, offset);
    return fmt::format("Invalid JSON in '{}' at line {}, column {}: {}", sourceName, position.Line, position.Column,
                       reason);
}

// The characters the depth check looks at: quotes, escapes and brackets.
constexpr std::array<bool, 256> DEPTH_CHARACTERS = [] {
    std::array<bool, 256> characters{};
    for (const unsigned char ch : std::string_view("\"\\[]{}"))
        characters[ch] = true;
    return characters;
}();

// Finds the first bracket that opens one level too many, without building anything.
bool CheckDepth(std::string_view text, int maxDepth, size_t& failingOffset)
{
    int depth = 0;
    bool inString = false;
    for (size_t index = 0; index < text.size(); ++index)
    {
        const char ch = text[index];
        if (!DEPTH_CHARACTERS[static_cast<unsigned char>(ch)])
            continue;
        if (inString)
        {
            if (ch == '\\')
                ++index; // the escaped character never ends the string
            else if (ch == '"')
                inString = false;
            continue;
        }
        if (ch == '"')
            inString = true;
        else if (ch == '[' || ch == '{')
        {
            if (++depth > maxDepth)
            {
                failingOffset = index;
                return false;
            }
        }
        else if ((ch == ']' || ch == '}') && depth > 0)
            --depth;
    }
    return true;
}

// The wide encoding a text is in, by byte-order mark or by the zero bytes around its first character (JSON text
// holds no zero byte); empty for anything else.
std::string_view WideEncodingOf(std::string_view text)
{
    auto byte = [text](size_t index) { return index < text.size() ? static_cast<unsigned char>(text[index]) : -1; };
    if (byte(0) == 0xFF && byte(1) == 0xFE)
        return byte(2) == 0 && byte(3) == 0 ? "UTF-32 (little-endian)" : "UTF-16 (little-endian)";
    if (byte(0) == 0xFE && byte(1) == 0xFF)
        return "UTF-16 (big-endian)";
    if (byte(0) == 0 && byte(1) == 0 && byte(2) == 0xFE && byte(3) == 0xFF)
        return "UTF-32 (big-endian)";
    if (text.size() >= 4 && byte(0) != 0 && byte(1) == 0 && byte(2) == 0 && byte(3) == 0)
        return "UTF-32 (little-endian)";
    if (text.size() >= 4 && byte(0) == 0 && byte(1) == 0 && byte(2) == 0 && byte(3) != 0)
        return "UTF-32 (big-endian)";
    if (text.size() >= 2 && byte(0) != 0 && byte(1) == 0)
        return "UTF-16 (little-endian)";
    if (text.size() >= 2 && byte(0) == 0 && byte(1) != 0)
        return "UTF-16 (big-endian)";
    return {};
}

// One step of a field path: a member name, or an index when `Index` is set.
struct PathStep
{
    std::string_view Name;
    std::optional<size_t> Index;
};

// "a.b[2].c" as steps; false for a path that is not of that form.
bool SplitFieldPath(std::string_view path, std::vector<PathStep>& steps)
{
    size_t index = 0;
    while (index < path.size())
    {
        const size_t end = path.find_first_of(".[", index);
        const size_t nameEnd = end == std::string_view::npos ? path.size() : end;
        if (nameEnd > index)
            steps.push_back({path.substr(index, nameEnd - index), std::nullopt});
        index = nameEnd;
        while (index < path.size() && path[index] == '[')
        {
            const size_t close = path.find(']', index);
            if (close == std::string_view::npos || close == index + 1)
                return false;
            size_t number = 0;
            for (size_t digit = index + 1; digit < close; ++digit)
            {
                if (path[digit] < '0' || path[digit] > '9')
                    return false;
                number = number * 10 + static_cast<size_t>(path[digit] - '0');
            }
            steps.push_back({{}, number});
            index = close + 1;
        }
        if (index < path.size())
        {
            if (path[index] != '.')
                return false;
            ++index;
        }
    }
    return !steps.empty();
}

// Walks a JSON text that parsed, without building anything.
class TextWalker
{
public:
    explicit TextWalker(std::string_view text) : _text(text)
    {
        if (_text.substr(0, 3) == "\xEF\xBB\xBF")
            _at = 3;
    }

    void SkipSpace()
    {
        while (_at < _text.size() &&
               (_text[_at] == ' ' || _text[_at] == '\t' || _text[_at] == '\n' || _text[_at] == '\r'))
            ++_at;
    }
    bool Take(char expected)
    {
        SkipSpace();
        if (_at >= _text.size() || _text[_at] != expected)
            return false;
        ++_at;
        return true;
    }
    bool Peek(char expected)
    {
        SkipSpace();
        return _at < _text.size() && _text[_at] == expected;
    }
    // A string at the current place into `out` (when given), its escapes resolved; \u escapes stay as written, as
    // no authored key needs them.
    bool ReadString(std::string* out)
    {
        if (out != nullptr)
            out->clear();
        if (!Take('"'))
            return false;
        while (_at < _text.size())
        {
            const char ch = _text[_at++];
            if (ch == '"')
                return true;
            if (ch != '\\')
            {
                if (out != nullptr)
                    *out += ch;
                continue;
            }
            if (_at >= _text.size())
                return false;
            const char escaped = _text[_at++];
            if (out == nullptr)
                continue;
            switch (escaped)
            {
            case 'b':
                *out += '\b';
                break;
            case 'f':
                *out += '\f';
                break;
            case 'n':
                *out += '\n';
                break;
            case 'r':
                *out += '\r';
                break;
            case 't':
                *out += '\t';
                break;
            case 'u':
                *out += "\\u";
                break;
            default:
                *out += escaped;
                break;
            }
        }
        return false;
    }
    // Skips one value; brackets are counted outside strings.
    bool SkipValue()
    {
        SkipSpace();
        if (_at >= _text.size())
            return false;
        const char first = _text[_at];
        if (first == '"')
            return ReadString(nullptr);
        if (first == '{' || first == '[')
        {
            int depth = 0;
            while (_at < _text.size())
            {
                const char ch = _text[_at];
                if (ch == '"')
                {
                    if (!ReadString(nullptr))
                        return false;
                    continue;
                }
                ++_at;
                if (ch == '{' || ch == '[')
                    ++depth;
                else if ((ch == '}' || ch == ']') && --depth == 0)
                    return true;
            }
            return false;
        }
        // A number or a literal: up to the next separator.
        while (_at < _text.size() && std::string_view(",]} \t\n\r").find(_text[_at]) == std::string_view::npos)
            ++_at;
        return true;
    }

    // Moves to the value of the member `name` of the object here (the last one of that name, which the parse keeps);
    // answers where its key starts.
    std::optional<size_t> EnterMember(std::string_view name)
    {
        if (!Take('{'))
            return std::nullopt;
        std::optional<size_t> key;
        size_t value = 0;
        std::string found;
        while (!Peek('}'))
        {
            SkipSpace();
            const size_t start = _at;
            if (!ReadString(&found) || !Take(':'))
                return std::nullopt;
            SkipSpace();
            if (found == name)
            {
                key = start;
                value = _at;
            }
            if (!SkipValue())
                return std::nullopt;
            if (!Take(','))
                break;
        }
        if (key)
            _at = value;
        return key;
    }

    // Moves to element `index` of the array here; answers where it starts.
    std::optional<size_t> EnterElement(size_t index)
    {
        if (!Take('['))
            return std::nullopt;
        for (size_t element = 0; !Peek(']'); ++element)
        {
            SkipSpace();
            if (element == index)
                return _at;
            if (!SkipValue() || !Take(','))
                return std::nullopt;
        }
        return std::nullopt;
    }

private:
    std::string_view _text;
    size_t _at = 0;
};

// nlohmann's message without its "[json.exception...] parse error at line x, column y: " prefix.
std::string ReasonOf(const nlohmann::json::exception& exception)
{
    const std::string message = exception.what();
    const size_t parseError = message.find("parse error");
    if (parseError != std::string::npos)
    {
        const size_t colon = message.find(": ", parseError);
        if (colon != std::string::npos)
            return message.substr(colon + 2);
    }
    const size_t bracket = message.find("] ");
    return bracket != std::string::npos ? message.substr(bracket + 2) : message;
}

// Builds the value of a text event by event, so that what was read before a failure is kept.
class PartialTreeBuilder
{
public:
    explicit PartialTreeBuilder(std::string_view text) : _text(text) {}

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return AddNumber(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return AddNumber(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return AddNumber(Json(value)); }
    bool string(Json::string_t& value) { return Add(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t /*elements*/) { return Open(Json::object()); }
    bool start_array(std::size_t /*elements*/) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& name)
    {
        CommitNumber();
        _key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t position, const std::string& /*lastToken*/, const nlohmann::detail::exception& error)
    {
        // A number the text ends in may be the start of a longer one.
        if (!EndsInNumber())
            CommitNumber();
        const auto* parseError = dynamic_cast<const nlohmann::detail::parse_error*>(&error);
        // `byte` is the 1-based index of the last character read, the one that broke the parse.
        const size_t byte = parseError != nullptr ? parseError->byte : position;
        FailingOffset = byte > 0 ? byte - 1 : 0;
        Reason = ReasonOf(error);
        return false;
    }

    // Called once the whole text was read.
    void Finish() { CommitNumber(); }

    Json Root;
    size_t FailingOffset = 0;
    std::string Reason;

private:
    bool EndsInNumber() const
    {
        if (!_hasNumber || _text.empty())
            return false;
        const char last = _text.back();
        return (last >= '0' && last <= '9') || last == '.' || last == 'e' || last == 'E' || last == '+' || last == '-';
    }

    // Every value goes where the parser is: the root, the end of the open array, or the member of the last key.
    Json& Insert(Json value)
    {
        if (_open.empty())
        {
            Root = std::move(value);
            return Root;
        }
        Json& parent = *_open.back();
        if (parent.is_array())
        {
            parent.push_back(std::move(value));
            return parent.back();
        }
        Json& member = parent[_key];
        member = std::move(value);
        return member;
    }
    bool Add(Json value)
    {
        CommitNumber();
        Insert(std::move(value));
        return true;
    }
    bool AddNumber(Json value)
    {
        CommitNumber();
        _number = std::move(value);
        _hasNumber = true;
        return true;
    }
    void CommitNumber()
    {
        if (!_hasNumber)
            return;
        _hasNumber = false;
        Insert(std::move(_number));
    }
    bool Open(Json container)
    {
        CommitNumber();
        _open.push_back(&Insert(std::move(container)));
        return true;
    }
    bool Close()
    {
        CommitNumber();
        _open.pop_back();
        return true;
    }

    std::string_view _text;
    // The open containers, outermost first; only the innermost one grows, so the others stay in place.
    std::vector<Json*> _open;
    std::string _key;
    // The last number read, kept back until the next event shows it was not cut off.
    Json _number;
    bool _hasNumber = false;
};

// What the text holds up to its failure (null when nothing), and the failure's reason and place.
Json ReadPartially(std::string_view text, std::string& reason, size_t& failingOffset, bool& whole)
{
    PartialTreeBuilder builder(text);
    // The parser reports its errors to the builder instead of throwing them.
    whole = Json::sax_parse(text.begin(), text.end(), &builder);
    if (whole)
        builder.Finish();
    reason = std::move(builder.Reason);
    failingOffset = builder.FailingOffset;
    return std::move(builder.Root);
}

} // namespace

TextPosition PositionAtOffset(std::string_view text, size_t byteOffset)
{
    TextPosition position;
    const size_t end = std::min(byteOffset, text.size());
    for (size_t index = 0; index < end; ++index)
    {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (byte == '\n')
        {
            ++position.Line;
            position.Column = 1;
        }
        else if ((byte & 0xC0) != 0x80) // continuation bytes belong to the previous code point
            ++position.Column;
    }
    return position;
}

std::optional<TextPosition> FindFieldPosition(std::string_view text, std::string_view fieldPath)
{
    std::vector<PathStep> steps;
    if (!SplitFieldPath(fieldPath, steps))
        return std::nullopt;
    TextWalker walker(text);
    std::optional<size_t> deepest;
    for (const PathStep& step : steps)
    {
        const std::optional<size_t> found =
            step.Index ? walker.EnterElement(*step.Index) : walker.EnterMember(step.Name);
        if (!found)
            break;
        deepest = found;
    }
    if (!deepest)
        return std::nullopt;
    return PositionAtOffset(text, *deepest);
}

bool TryParseJson(std::string_view text, Json& out, std::string& error, std::string_view sourceName, int maxDepth)
{
    out = Json();
    error.clear();
    if (const std::string_view encoding = WideEncodingOf(text); !encoding.empty())
    {
        error = PositionedError(text, 0, sourceName, fmt::format("the text is {} and must be UTF-8", encoding));
        return false;
    }
    size_t failingOffset = 0;
    if (!CheckDepth(text, maxDepth, failingOffset))
    {
        error = PositionedError(text, failingOffset, sourceName,
                                fmt::format("nesting is deeper than the limit of {} levels", maxDepth));
        return false;
    }
    try
    {
        out = Json::parse(text.begin(), text.end());
        return true;
    }
    catch (const nlohmann::json::parse_error& exception)
    {
        out = Json();
        // `byte` is the 1-based index of the last character read, the one that broke the parse.
        const size_t offset = exception.byte > 0 ? exception.byte - 1 : 0;
        error = PositionedError(text, offset, sourceName, ReasonOf(exception));
    }
    catch (const nlohmann::json::exception& exception)
    {
        out = Json();
        error = fmt::format("Invalid JSON in '{}': {}", sourceName, ReasonOf(exception));
    }
    return false;
}

bool TryParseJsonPartially(std::string_view text, Json& out, std::string& error, std::string_view sourceName,
                           int maxDepth)
{
    error.clear();
    std::string reason;
    size_t failingOffset = 0;
    bool whole = false;
    size_t tooDeepAt = 0;
    if (!CheckDepth(text, maxDepth, tooDeepAt))
    {
        // What comes before the bracket that opens one level too many is read as a text cut off there.
        out = ReadPartially(text.substr(0, tooDeepAt), reason, failingOffset, whole);
        error = PositionedError(text, tooDeepAt, sourceName,
                                fmt::format("nesting is deeper than the limit of {} levels", maxDepth));
        return false;
    }
    out = ReadPartially(text, reason, failingOffset, whole);
    if (whole)
        return true;
    error = PositionedError(text, failingOffset, sourceName, reason);
    return false;
}

Json ParseJson(std::string_view text, std::string_view sourceName, int maxDepth)
{
    Json result;
    std::string error;
    if (!TryParseJson(text, result, error, sourceName, maxDepth))
        throw JsonException(error);
    return result;
}

bool TryLoadJsonFile(const std::filesystem::path& path, Json& out, std::string& error, int maxDepth)
{
    out = Json();
    std::string text;
    if (!TryReadAllText(path, text, error))
        return false;
    return TryParseJson(text, out, error, path.string(), maxDepth);
}

Json LoadJsonFile(const std::filesystem::path& path, int maxDepth)
{
    const std::string text = ReadAllText(path);
    return ParseJson(text, path.string(), maxDepth);
}

std::string ToJsonText(const Json& value, int indent)
{
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Engine
