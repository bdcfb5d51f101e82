#pragma once

namespace Vesk::Utils
{

/// Marker of objects whose content depends on the scripting defines known at run time.
class IRuntimeDefineRefreshable
{
public:
    virtual ~IRuntimeDefineRefreshable() = default;
};

} // namespace Vesk::Utils
