#pragma once

#include <string>

#include "platform/time/TimeSpan.h"

namespace Vesk::Timer
{

/// What turns a time span into the short text a timer view shows; the presentation layer's time formatters
/// implement it.
class ITimeSpanFormatter
{
public:
    virtual ~ITimeSpanFormatter() = default;
    /// The text of `timeSpan`.
    virtual std::string Format(Engine::TimeSpan timeSpan) const = 0;
};

} // namespace Vesk::Timer
