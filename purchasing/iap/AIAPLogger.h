#pragma once

#include "purchasing/iap/IIAPLogger.h"

namespace Vesk::Purchasing::Logs
{

/// A logger whose Log, LogWarning and LogError pass their type to LogFormat.
class AIAPLogger : public IIAPLogger
{
public:
    void Log(const std::string& message, const Engine::Object* context,
             Vesk::Core::LogOption option = Vesk::Core::LogOption::None) override
    {
        LogFormat(Engine::LogType::Log, message, context, option);
    }
    void LogWarning(const std::string& message, const Engine::Object* context,
                    Vesk::Core::LogOption option = Vesk::Core::LogOption::None) override
    {
        LogFormat(Engine::LogType::Warning, message, context, option);
    }
    void LogError(const std::string& message, const Engine::Object* context,
                  Vesk::Core::LogOption option = Vesk::Core::LogOption::None) override
    {
        LogFormat(Engine::LogType::Error, message, context, option);
    }
};

/// The logger every purchase manager starts with: it writes the manager's lines to the engine log, so that its
/// errors are seen, and recorded once by a logger that follows the engine log.
class DefaultIAPLogger final : public AIAPLogger
{
public:
    void LogFormat(Engine::LogType logType, const std::string& message, const Engine::Object* context,
                   Vesk::Core::LogOption option) override;
};

} // namespace Vesk::Purchasing::Logs
