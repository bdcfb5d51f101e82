#pragma once

#include <exception>
#include <string>

#include "data/serialization/JsonValueRef.h"

namespace Vesk::Serialization
{

/// What an error handler learns of one failure while reading. One context follows the failure while it passes up
/// through the enclosing objects and lists.
struct JsonErrorContext
{
    /// The failure.
    std::exception_ptr Error;
    /// The JSON path where it happened.
    std::string Path;
    /// The innermost object or list that was being read when it happened.
    JsonValueRef OriginalObject;
    /// Set by a handler: the failed member or item is left out and reading goes on.
    bool Handled = false;

    /// The failure's message.
    std::string Message() const;
};

/// The argument of the settings' error handlers: the object or list the failure is passing through now, and the
/// failure's context.
struct JsonErrorEventArgs
{
    /// The object or list being read at this level.
    JsonValueRef CurrentObject;
    /// The failure.
    JsonErrorContext& ErrorContext;
};

} // namespace Vesk::Serialization
