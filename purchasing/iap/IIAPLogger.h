/*
 * Sets the contract through which the purchase manager hands out log lines: one general call that
 * takes the log type, and three shorthands.
 */
#pragma once

#include <string>

#include "core/logging/Debug.h"
#include "platform/diagnostics/LogType.h"

namespace Engine
{
// A forward declaration is enough, since the context is only passed as a pointer.
class Object;
}

namespace Vesk::Purchasing
{

/// A receiver of the purchase manager's log lines.
class IIAPLogger
{
public:
    virtual ~IIAPLogger() = default;
    virtual void LogFormat(Engine::LogType logType, const std::string& message, const Engine::Object* context,
                           Vesk::Core::LogOption option) = 0;
    // Default arguments follow the static type of the call, so an override that declares another
    // default does not change calls made through this interface.
    virtual void Log(const std::string& message, const Engine::Object* context,
                     Vesk::Core::LogOption option = Vesk::Core::LogOption::None) = 0;
    virtual void LogWarning(const std::string& message, const Engine::Object* context,
                            Vesk::Core::LogOption option = Vesk::Core::LogOption::None) = 0;
    virtual void LogError(const std::string& message, const Engine::Object* context,
                          Vesk::Core::LogOption option = Vesk::Core::LogOption::None) = 0;
};

} // namespace Vesk::Purchasing
