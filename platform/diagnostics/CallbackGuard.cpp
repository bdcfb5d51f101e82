#include "platform/diagnostics/CallbackGuard.h"

#include <exception>

#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"

namespace Engine::Detail
{

void LogCurrentException() { ENGINE_LOG_EXCEPTION(DescribeException(std::current_exception())); }

} // namespace Engine::Detail
