#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Core::Utils
{

/// More than one attribute of a kind where a single one is looked up.
class AmbiguousMatchException : public Engine::Exception
{
public:
    /// Carries the message.
    using Exception::Exception;
    /// The kind's name as logs print it.
    const char* KindName() const override { return "AmbiguousMatchException"; }
};

/// Listing a module's types failed; carries the errors of the types that could not be loaded.
class ReflectionTypeLoadException : public Engine::Exception
{
public:
    /// The error with its inner loader errors, in order.
    ReflectionTypeLoadException(std::string message, std::vector<std::exception_ptr> loaderExceptions)
        : Engine::Exception(std::move(message)), _loaderExceptions(std::move(loaderExceptions))
    {
    }
    /// The kind's name as logs print it.
    const char* KindName() const override { return "ReflectionTypeLoadException"; }
    /// The inner loader errors, in order.
    const std::vector<std::exception_ptr>& LoaderExceptions() const { return _loaderExceptions; }

private:
    std::vector<std::exception_ptr> _loaderExceptions;
};

} // namespace Vesk::Core::Utils
