/*
 * Expands a composite format in a single left-to-right pass that copies literal text and replaces
 * each item as it is met. The cursor `at` is shared by reference with the helpers, which advance
 * it past what they consume. Syntax errors go through Fail, which throws, so a caller never gets a
 * partial text. Inserted values are not scanned again, so braces inside an argument come out as
 * they are.
 */
#include "core/logging/CompositeFormat.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/text/Utf8.h"

namespace Vesk::Core
{

namespace
{
constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr int kMaxNumber = 1000000;

[[noreturn]] void Fail(const char* message) { throw Engine::FormatException(message); }

void SkipSpaces(std::string_view format, size_t& at)
{
    while (at < format.size() && format[at] == ' ')
        ++at;
}

// Needs a digit at the cursor, so a space before the index, as in "{ 0}", is an error. The limit
// is tested after each digit: 999999 is the largest number accepted, and the int cannot overflow
// however many digits follow.
int ReadNumber(std::string_view format, size_t& at)
{
    if (at >= format.size() || format[at] < '0' || format[at] > '9')
        Fail(kBadFormat);
    int value = 0;
    while (at < format.size() && format[at] >= '0' && format[at] <= '9')
    {
        value = value * 10 + (format[at++] - '0');
        if (value >= kMaxNumber)
            Fail(kBadFormat);
    }
    return value;
}
} // namespace

std::string CompositeFormat::Format(std::string_view format, std::span<const LogArgument> arguments)
{
    std::string text;
    text.reserve(format.size() + 16 * arguments.size());
    size_t at = 0;
    while (at < format.size())
    {
        const char c = format[at];
        if (c == '}')
        {
            if (at + 1 < format.size() && format[at + 1] == '}')
            {
                text.push_back('}');
                at += 2;
                continue;
            }
            Fail(kBadFormat);
        }
        if (c != '{')
        {
            text.push_back(c);
            ++at;
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '{')
        {
            text.push_back('{');
            at += 2;
            continue;
        }

        // One item: index, optional alignment, optional specifier.
        ++at;
        const int index = ReadNumber(format, at);
        SkipSpaces(format, at);
        int alignment = 0;
        if (at < format.size() && format[at] == ',')
        {
            ++at;
            SkipSpaces(format, at);
            const bool left = at < format.size() && format[at] == '-';
            if (left)
                ++at;
            alignment = ReadNumber(format, at);
            if (left)
                alignment = -alignment;
            SkipSpaces(format, at);
        }
        std::string_view specifier;
        if (at < format.size() && format[at] == ':')
        {
            const size_t start = ++at;
            // Spaces belong to the specifier too. In "{0:F2}}}" the first closing brace ends the
            // item and the other two make a literal one.
            while (at < format.size() && format[at] != '}')
            {
                if (format[at] == '{')
                    Fail(kBadFormat);
                ++at;
            }
            specifier = format.substr(start, at - start);
        }
        if (at >= format.size() || format[at] != '}')
            Fail(kBadFormat);
        ++at;
        // Checked only after the item has parsed, so "{7" with one argument reports a bad format,
        // not a bad index.
        if (index >= static_cast<int>(arguments.size()))
            Fail(kBadIndex);

        const std::string value = arguments[static_cast<size_t>(index)].Format(specifier);
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        const size_t length = Engine::Utf8Length(value);
        // With "{0,5}" and "abc" the width is 5 and the length 3, giving two spaces in front;
        // "{0,-5}" puts them behind. A value longer than the width is kept whole, and the
        // comparison keeps the unsigned subtraction from wrapping.
        const size_t padding = width > length ? width - length : 0;
        if (alignment > 0)
            text.append(padding, ' ');
        text += value;
        if (alignment < 0)
            text.append(padding, ' ');
    }
    return text;
}

} // namespace Vesk::Core
