/*
 * Builds the serializer's general failure by handing the message to the engine's exception base
 * and keeping the JSON path and the cause beside it, for callers that inspect them.
 */
#include "data/serialization/JsonSerializationException.h"

namespace Vesk::Serialization
{

JsonSerializationException::JsonSerializationException()
    : Engine::JsonException("An error occurred during JSON serialization.")
{
}

JsonSerializationException::JsonSerializationException(std::string message) : Engine::JsonException(std::move(message))
{
}

JsonSerializationException::JsonSerializationException(std::string message, std::exception_ptr innerException)
    : Engine::JsonException(std::move(message)), _innerException(std::move(innerException))
{
}

// The path is only stored here, not added to the message, so a caller that wants it in the text
// must put it there.
JsonSerializationException::JsonSerializationException(std::string message, std::string path,
                                                       std::exception_ptr innerException)
    : Engine::JsonException(std::move(message)), _path(std::move(path)), _innerException(std::move(innerException))
{
}

} // namespace Vesk::Serialization
