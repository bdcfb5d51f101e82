#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace Vesk::GameServices::Common
{

/// The outcome of a backend operation: wrappers answer with one instead of throwing.
class GSResponse
{
public:
    /// Stores both as given.
    GSResponse(bool sucessfull, std::optional<std::string> failureReason);
    /// Keeps the exception; its message becomes the reason and a backend request failure's code the error code.
    /// A null exception leaves reason and code empty.
    GSResponse(bool sucessfull, std::exception_ptr exception);
    virtual ~GSResponse();

    bool Sucessfull() const { return _sucessfull; }
    /// The reason of a failure; none on success (and for a null exception).
    const std::optional<std::string>& FailureReason() const { return _failureReason; }
    /// The backend's code when a backend request failed; 0 otherwise.
    int ErrorCode() const { return _errorCode; }
    const std::exception_ptr& Exception() const { return _exception; }

    static GSResponse GetValidResponse() { return GSResponse(true, std::optional<std::string>()); }
    static GSResponse GetInvalidResponse(std::string reason) { return GSResponse(false, std::move(reason)); }
    static GSResponse GetInvalidResponse(std::exception_ptr exception)
    {
        return GSResponse(false, std::move(exception));
    }

private:
    bool _sucessfull = false;
    std::optional<std::string> _failureReason;
    int _errorCode = 0;
    std::exception_ptr _exception;
};

/// A GSResponse with a value (the default of T when failed).
template <class T> class GSResponseOf : public GSResponse
{
public:
    GSResponseOf(T value, bool sucessfull, std::optional<std::string> failureReason)
        : GSResponse(sucessfull, std::move(failureReason)), _value(std::move(value))
    {
    }
    /// Always failed.
    GSResponseOf(T value, std::exception_ptr exception)
        : GSResponse(false, std::move(exception)), _value(std::move(value))
    {
    }

    const T& Value() const { return _value; }

    static GSResponseOf GetValidResponse(T value) { return GSResponseOf(std::move(value), true, {}); }
    static GSResponseOf GetInvalidResponse(std::string reason) { return GSResponseOf(T{}, false, std::move(reason)); }
    static GSResponseOf GetInvalidResponse(std::exception_ptr exception)
    {
        return GSResponseOf(T{}, std::move(exception));
    }

private:
    T _value;
};

/// An error shown to the player in the backend error window.
class GSError
{
public:
    explicit GSError(std::string errorMessage) : _errorMessage(std::move(errorMessage)) {}
    virtual ~GSError();

    const std::string& ErrorMessage() const { return _errorMessage; }

private:
    std::string _errorMessage;
};

/// The error of a failed backend request; the message is the exception's (empty for a null one).
class GSRequestFailedError : public GSError
{
public:
    explicit GSRequestFailedError(std::exception_ptr errorException);
    ~GSRequestFailedError() override;

    const std::exception_ptr& ErrorException() const { return _errorException; }

private:
    std::exception_ptr _errorException;
};

/// The message of `exception` (its what(), or a fixed text for a thrown non-standard value); empty for null.
std::string GSExceptionMessage(const std::exception_ptr& exception);

} // namespace Vesk::GameServices::Common
