/*
 * Hands the message to std::runtime_error, which keeps it for what(), and stores the integer code
 * beside it.
 */
#include "platform/backend/RequestFailedException.h"

namespace Engine::GameServices
{

RequestFailedException::RequestFailedException(int errorCode, const std::string& message)
    : std::runtime_error(message), _errorCode(errorCode)
{
}

RequestFailedException::~RequestFailedException() = default;

} // namespace Engine::GameServices
