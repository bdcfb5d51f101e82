/*
 * Points three XDG variables below the given root and reads the company switch. On destruction the
 * body puts the switch back first, then the variable members are destroyed.
 */
#include "utils/testing/StandardPathsScope.h"

#include "utils/paths/StandardPaths.h"

namespace Vesk::Utils::Testing
{

StandardPathsScope::StandardPathsScope(const std::filesystem::path& root)
    : _dataHome("XDG_DATA_HOME", (root / "data").string()), _configHome("XDG_CONFIG_HOME", (root / "config").string()),
      _stateHome("XDG_STATE_HOME", (root / "state").string()), _includedCompanyName(StandardPaths::IncludeCompanyName())
{
}

StandardPathsScope::~StandardPathsScope() { StandardPaths::SetIncludeCompanyName(_includedCompanyName); }

} // namespace Vesk::Utils::Testing
