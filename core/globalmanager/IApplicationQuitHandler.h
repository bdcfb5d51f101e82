#pragma once

namespace Vesk::Core::GlobalManager
{

/// A service told when the application quits.
class IApplicationQuitHandler
{
public:
    virtual ~IApplicationQuitHandler() = default;
    /// Called once when the application quits, after the quitting flag is set.
    virtual void OnApplicationQuit() = 0;
};

} // namespace Vesk::Core::GlobalManager
