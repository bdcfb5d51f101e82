/*
 * Holds one JSON serializer with default settings for shared use and words the log messages about
 * persistent variables; the log functions change no variable.
 */
#include "data/variables/persistent/PersistentVariableText.h"

#include "core/logging/Debug.h"
#include "data/saving/JsonDataStorage.h"

namespace Vesk::DataStructures::Variables::PersistentVariables::PersistentVariableText
{

const Serialization::JsonSerializer& PlainSerializer()
{
    // Built on the first call, once even if threads race, and valid until static destruction.
    static const Serialization::JsonSerializer serializer{Serialization::JsonSerializerSettings{}};
    return serializer;
}

void LogUnableToDeserialize(std::string_view typeName, std::string_view assetName, std::string_view text)
{
    // The name views are copied into strings because + cannot join a literal to a string_view.
    VDEBUG_LOG_ERROR("[" + std::string(typeName) + "](" + std::string(assetName) + ") Unable to deserialize '" +
                     Saving::JsonDataStorageDetail::ShortenedForLog(text) + "'");
}

void LogMissingDefinition(std::string_view logInfo)
{
    VDEBUG_LOG_ERROR(std::string(logInfo) + " has no data container definition: its value is kept in memory only");
}

void LogNotOwned(std::string_view logInfo)
{
    VDEBUG_LOG_ERROR(std::string(logInfo) + " is not owned by a Ptr: it cannot be registered with its data container");
}

void LogUnreadableExternalText(std::string_view logInfo)
{
    // Only reports: the caller must itself have left the value and the stored text untouched.
    VDEBUG_LOG_WARNING(std::string(logInfo) +
                       " Unable to read the external text: the value and the stored text are kept");
}

} // namespace Vesk::DataStructures::Variables::PersistentVariables::PersistentVariableText
