#pragma once

// The failures of the JSON serializer: a value that cannot be written or read, text that is not JSON, and a type
// name that the binder cannot resolve.

#include <exception>
#include <string>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Serialization
{

/// A value could not be written or read. The message names the JSON path; the failure that caused it, if any, is
/// kept as the inner exception.
class JsonSerializationException : public Engine::JsonException
{
public:
    /// The library's generic message.
    JsonSerializationException();
    /// A message without path or cause.
    explicit JsonSerializationException(std::string message);
    /// A message caused by `innerException`.
    JsonSerializationException(std::string message, std::exception_ptr innerException);
    /// A message at `path` ("Items[2].Name"), optionally caused by `innerException`.
    JsonSerializationException(std::string message, std::string path, std::exception_ptr innerException = nullptr);

    const char* KindName() const override { return "JsonSerializationException"; }
    /// The JSON path of the value that failed; empty when not known.
    const std::string& Path() const { return _path; }
    /// The failure that caused this one, or null.
    const std::exception_ptr& InnerException() const { return _innerException; }

private:
    std::string _path;
    std::exception_ptr _innerException;
};

/// The text is not valid JSON (or nests deeper than allowed); the message names the line and column.
class JsonReaderException : public Engine::JsonException
{
public:
    using Engine::JsonException::JsonException;
    const char* KindName() const override { return "JsonReaderException"; }
};

/// A type name could not be bound to a type.
class JsonSerializationBinderException : public JsonSerializationException
{
public:
    /// The library's generic message.
    JsonSerializationBinderException() = default;
    /// A message without cause.
    explicit JsonSerializationBinderException(std::string message) : JsonSerializationException(std::move(message)) {}
    /// A message caused by `innerException`.
    JsonSerializationBinderException(std::string message, std::exception_ptr innerException)
        : JsonSerializationException(std::move(message), std::move(innerException))
    {
    }
    const char* KindName() const override { return "JsonSerializationBinderException"; }
};

/// True when `error`, or one of the inner exceptions of the serialization exceptions it chains, is an E.
template <class E> bool HasExceptionInChain(std::exception_ptr error)
{
    while (error)
    {
        try
        {
            std::rethrow_exception(error);
        }
        catch (const E&)
        {
            return true;
        }
        catch (const JsonSerializationException& serialization)
        {
            error = serialization.InnerException();
        }
        catch (...)
        {
            return false;
        }
    }
    return false;
}

} // namespace Vesk::Serialization
