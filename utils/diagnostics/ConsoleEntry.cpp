#include "utils/diagnostics/ConsoleEntry.h"

#include "platform/text/Utf8.h"

#include <algorithm>

namespace Vesk::Debugging::Diagnostics
{

namespace
{

// Supplies the shortened texts and the equality test for a captured log message. Both preview
// methods go through this helper, which cuts the first line on first use and stores it in the
// entry's own cache. The cache is not refreshed, so the text must be final before its preview is
// first read.
const std::string& Preview(const std::string& text, std::optional<std::string>& cache, int length)
{
    static const std::string empty;
    if (text.empty())
        return empty;
    if (!cache)
    {
        std::string_view firstLine(text);
        // Without a newline, find returns npos and substr keeps the whole text.
        firstLine = firstLine.substr(0, firstLine.find('\n'));
        size_t characters = std::min(Engine::Utf8Length(firstLine), static_cast<size_t>(length));
        cache = Engine::Utf8Substring(firstLine, 0, characters);
    }
    return *cache;
}

} // namespace

const std::string& ConsoleEntry::MessagePreview() const
{
    return Preview(Message, _messagePreview, MessagePreviewLength);
}

const std::string& ConsoleEntry::StackTracePreview() const
{
    return Preview(StackTrace, _stackTracePreview, StackTracePreviewLength);
}

bool ConsoleEntry::Matches(const ConsoleEntry* other) const
{
    if (other == nullptr)
        return false;
    if (other == this)
        return true;
    // Count is left out, so entries standing for different numbers of messages can still match.
    return Message == other->Message && StackTrace == other->StackTrace && LogType == other->LogType;
}

} // namespace Vesk::Debugging::Diagnostics
