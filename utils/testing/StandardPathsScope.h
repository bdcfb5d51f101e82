#pragma once

#include <filesystem>

#include "utils/testing/ScopedEnvironmentVariable.h"

namespace Vesk::Utils::Testing
{

/// Points the standard folders below a test's own folder while it lives: XDG_DATA_HOME = root/data,
/// XDG_CONFIG_HOME = root/config, XDG_STATE_HOME = root/state. The former variables and the company switch
/// come back when it ends.
class StandardPathsScope
{
public:
    explicit StandardPathsScope(const std::filesystem::path& root);
    ~StandardPathsScope();
    StandardPathsScope(const StandardPathsScope&) = delete;
    StandardPathsScope& operator=(const StandardPathsScope&) = delete;

private:
    ScopedEnvironmentVariable _dataHome;
    ScopedEnvironmentVariable _configHome;
    ScopedEnvironmentVariable _stateHome;
    bool _includedCompanyName;
};

} // namespace Vesk::Utils::Testing
