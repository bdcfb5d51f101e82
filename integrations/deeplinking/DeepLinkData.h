#pragma once

#include <map>
#include <string>

namespace Vesk::DeepLinking
{

/// What every link source delivers: "act" names the action, the other keys travel to its steps unchanged.
using DeepLinkData = std::map<std::string, std::string>;

} // namespace Vesk::DeepLinking
