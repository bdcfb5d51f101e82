/*
 * Writes the two error lines that ABaseService<T> falls back to when casting the object to its key
 * type T yields null.
 */
#include "core/services/ABaseService.h"

#include "core/logging/Debug.h"

namespace Vesk::Core
{

void ABaseService<void>::LogCannotRegister(const std::string& fullTypeName) const
{
    VDEBUG_LOG_ERROR_FORMAT(this, "Service cannot be registered as '{0}'", fullTypeName);
}

void ABaseService<void>::LogCannotUnregister(const std::string& fullTypeName) const
{
    VDEBUG_LOG_ERROR_FORMAT(this, "Service cannot be unregistered as '{0}'", fullTypeName);
}

} // namespace Vesk::Core
