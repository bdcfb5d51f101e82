/*
 * Saves an environment variable's value, changes it, and puts the saved state back on destruction.
 */
#include "utils/testing/ScopedEnvironmentVariable.h"

#include <cstdlib>

namespace Vesk::Utils::Testing
{

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string name, const std::optional<std::string>& value)
    : _name(std::move(name))
{
    // Copied before Set, as changing the environment may invalidate the text getenv points to.
    if (const char* former = std::getenv(_name.c_str()))
        _former = former;
    Set(value);
}

// A variable that was absent before has no former value, so this removes it.
ScopedEnvironmentVariable::~ScopedEnvironmentVariable() { Set(_former); }

void ScopedEnvironmentVariable::Set(const std::optional<std::string>& value)
{
    if (value)
        ::setenv(_name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(_name.c_str());
}

} // namespace Vesk::Utils::Testing
