/*
 * Maps each log type to one of the engine log's three severities; the context object and the
 * option are not passed on.
 */
#include "purchasing/iap/AIAPLogger.h"

namespace Vesk::Purchasing::Logs
{

void DefaultIAPLogger::LogFormat(Engine::LogType logType, const std::string& message, const Engine::Object* /*context*/,
                                 Vesk::Core::LogOption /*option*/)
{
    switch (logType)
    {
    // Assertions and exceptions have no severity of their own here, so they are written as errors.
    case Engine::LogType::Error:
    case Engine::LogType::Assert:
    case Engine::LogType::Exception:
        VDEBUG_LOG_ERROR(message);
        break;
    case Engine::LogType::Warning:
        VDEBUG_LOG_WARNING(message);
        break;
    case Engine::LogType::Log:
        VDEBUG_LOG(message);
        break;
    }
}

} // namespace Vesk::Purchasing::Logs
