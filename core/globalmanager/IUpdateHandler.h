#pragma once

namespace Vesk::Core::GlobalManager
{

/// A service called once per frame by the root object's frame routine.
class IUpdateHandler
{
public:
    virtual ~IUpdateHandler() = default;
    /// Called once per frame, before the main-thread queue runs.
    virtual void OnUpdate() = 0;
};

} // namespace Vesk::Core::GlobalManager
