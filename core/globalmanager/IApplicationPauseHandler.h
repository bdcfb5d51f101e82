#pragma once

namespace Vesk::Core::GlobalManager
{

/// A service told when the application pauses or resumes.
class IApplicationPauseHandler
{
public:
    virtual ~IApplicationPauseHandler() = default;
    /// Called with true when the application pauses, false when it resumes.
    virtual void OnApplicationPause(bool paused) = 0;
};

} // namespace Vesk::Core::GlobalManager
