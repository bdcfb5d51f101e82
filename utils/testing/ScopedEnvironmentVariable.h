#pragma once

#include <optional>
#include <string>

namespace Vesk::Utils::Testing
{

/// Sets (or, with no value, removes) one environment variable while it lives; the former value comes back when
/// it ends. Tests only: the environment is process-wide and not safe to change while other threads read it.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable(std::string name, const std::optional<std::string>& value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

    /// Changes the value again (none removes the variable); the value before the scope still comes back.
    void Set(const std::optional<std::string>& value);

private:
    std::string _name;
    std::optional<std::string> _former;
};

} // namespace Vesk::Utils::Testing
