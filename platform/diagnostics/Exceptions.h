#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine
{

/// Root of the exception kinds the framework throws; each carries its exact message.
class Exception : public std::exception
{
public:
    explicit Exception(std::string message) : _message(std::move(message)) {}

    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& Message() const { return _message; }

    /// The kind's name as logs print it ("InvalidOperationException").
    virtual const char* KindName() const { return "Exception"; }

private:
    std::string _message;
};

#define ENGINE_DECLARE_EXCEPTION(Name, Base)                                                                           \
    class Name : public Base                                                                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
        const char* KindName() const override { return #Name; }                                                        \
    };

/// An argument is wrong. With a parameter name the message reads "message (Parameter 'name')".
class ArgumentException : public Exception
{
public:
    explicit ArgumentException(std::string message) : Exception(std::move(message)) {}
    ArgumentException(std::string message, std::string paramName)
        : Exception(WithParam(std::move(message), paramName)), _paramName(std::move(paramName))
    {
    }
    const char* KindName() const override { return "ArgumentException"; }
    const std::string& ParamName() const { return _paramName; }

protected:
    static std::string WithParam(std::string message, const std::string& paramName)
    {
        if (paramName.empty())
            return message;
        return message + " (Parameter '" + paramName + "')";
    }

private:
    std::string _paramName;
};

ENGINE_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException)
ENGINE_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException)
ENGINE_DECLARE_EXCEPTION(InvalidOperationException, Exception)
ENGINE_DECLARE_EXCEPTION(ObjectDisposedException, InvalidOperationException)
ENGINE_DECLARE_EXCEPTION(NotImplementedException, Exception)
ENGINE_DECLARE_EXCEPTION(NotSupportedException, Exception)
ENGINE_DECLARE_EXCEPTION(ArithmeticException, Exception)
ENGINE_DECLARE_EXCEPTION(OverflowException, ArithmeticException)
ENGINE_DECLARE_EXCEPTION(DivideByZeroException, ArithmeticException)
ENGINE_DECLARE_EXCEPTION(KeyNotFoundException, Exception)
ENGINE_DECLARE_EXCEPTION(IndexOutOfRangeException, Exception)
ENGINE_DECLARE_EXCEPTION(FormatException, Exception)
ENGINE_DECLARE_EXCEPTION(InvalidCastException, Exception)
/// A required reference (a designer-set field) is not assigned.
ENGINE_DECLARE_EXCEPTION(MissingReferenceException, Exception)

/// A null reference was used. Without a message it carries the standard text.
class NullReferenceException : public Exception
{
public:
    NullReferenceException() : Exception("Object reference not set to an instance of an object.") {}
    explicit NullReferenceException(std::string message) : Exception(std::move(message)) {}
    const char* KindName() const override { return "NullReferenceException"; }
};

ENGINE_DECLARE_EXCEPTION(TimeoutException, Exception)
ENGINE_DECLARE_EXCEPTION(IOException, Exception)
ENGINE_DECLARE_EXCEPTION(JsonException, Exception)
ENGINE_DECLARE_EXCEPTION(InvalidDataException, Exception)

/// Raised into awaiters of cancelled work.
class OperationCanceledException : public Exception
{
public:
    OperationCanceledException() : Exception("The operation was canceled.") {}
    explicit OperationCanceledException(std::string message) : Exception(std::move(message)) {}
    const char* KindName() const override { return "OperationCanceledException"; }
};
ENGINE_DECLARE_EXCEPTION(TaskCanceledException, OperationCanceledException)

/// Writes an exception the way the log prints it: "Kind: message".
std::string DescribeException(const std::exception& exception);
std::string DescribeException(const std::exception_ptr& exception);

/// The kind's name of any exception ("InvalidOperationException", or "Exception" for a foreign one).
std::string ExceptionKindName(const std::exception& exception);

} // namespace Engine
