#pragma once

#include "platform/diagnostics/LogType.h"

#include <optional>
#include <string>

namespace Vesk::Debugging::Diagnostics
{

/// One captured log message, with short previews of its text and stack trace for a list view.
class ConsoleEntry
{
public:
    /// Longest message preview, in characters.
    static constexpr int MessagePreviewLength = 180;
    /// Longest stack-trace preview, in characters.
    static constexpr int StackTracePreviewLength = 120;

    /// An empty entry standing for one message.
    ConsoleEntry() = default;

    /// The message's first line, cut to `MessagePreviewLength` characters; computed once.
    const std::string& MessagePreview() const;
    /// The stack trace's first line, cut to `StackTracePreviewLength` characters; computed once.
    const std::string& StackTracePreview() const;

    /// True for the same entry, or one with the same message, stack trace and type; false for none.
    bool Matches(const ConsoleEntry* other) const;

    /// How many equal messages the entry stands for.
    int Count = 1;
    /// The message's type.
    Engine::LogType LogType = Engine::LogType::Log;
    /// The logged text.
    std::string Message;
    /// The stack trace that came with it.
    std::string StackTrace;

private:
    mutable std::optional<std::string> _messagePreview;
    mutable std::optional<std::string> _stackTracePreview;
};

} // namespace Vesk::Debugging::Diagnostics
