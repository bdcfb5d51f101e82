/*
 * Answers whether any collected message is an error; with warnings alone, or no messages, it is
 * false.
 */
#include "platform/assets/ValidationResult.h"

#include <algorithm>

namespace Engine
{

bool ValidationResult::HasErrors() const
{
    return std::any_of(_messages.begin(), _messages.end(),
                       [](const ValidationMessage& message) { return message.Severity == ValidationSeverity::Error; });
}

} // namespace Engine
