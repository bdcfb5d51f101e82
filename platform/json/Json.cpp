#include "platform/json/Json.h"

#include <algorithm>
#include <array>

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

bool TryParseJson(std::string_view text, Json& out, std::string& error, std::string_view sourceName, int maxDepth)
{
    out = Json();
    error.clear();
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
