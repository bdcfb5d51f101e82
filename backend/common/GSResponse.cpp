/*
 * Builds responses and errors from plain text or from a captured exception, which is thrown again
 * locally to read its message and code.
 */
#include "backend/common/GSResponse.h"

#include "platform/backend/RequestFailedException.h"

namespace Vesk::GameServices::Common
{

std::string GSExceptionMessage(const std::exception_ptr& exception)
{
    // Rethrowing a null exception pointer is undefined, so null is answered first.
    if (!exception)
        return {};
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const std::exception& thrown)
    {
        return thrown.what();
    }
    catch (...)
    {
        return "Unknown exception";
    }
}

GSResponse::GSResponse(bool sucessfull, std::optional<std::string> failureReason)
    : _sucessfull(sucessfull), _failureReason(std::move(failureReason))
{
}

GSResponse::GSResponse(bool sucessfull, std::exception_ptr exception)
    : _sucessfull(sucessfull), _exception(std::move(exception))
{
    if (!_exception)
        return;
    _failureReason = GSExceptionMessage(_exception);
    // The message is already read; this second throw only looks for a request failure's code.
    // Other exceptions end in the empty catch and keep code 0.
    try
    {
        std::rethrow_exception(_exception);
    }
    catch (const Engine::GameServices::RequestFailedException& failed)
    {
        _errorCode = failed.ErrorCode();
    }
    catch (...)
    {
    }
}

GSResponse::~GSResponse() = default;

GSError::~GSError() = default;

// The base is built first, so the message is read before the pointer is moved into the member.
GSRequestFailedError::GSRequestFailedError(std::exception_ptr errorException)
    : GSError(GSExceptionMessage(errorException)), _errorException(std::move(errorException))
{
}

GSRequestFailedError::~GSRequestFailedError() = default;

} // namespace Vesk::GameServices::Common
