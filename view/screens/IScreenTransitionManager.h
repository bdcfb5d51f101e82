#pragma once

#include "platform/tasks/Task.h"
#include "view/screens/ScreenChangingData.h"

namespace Vesk::View
{

/// The service that animates screen changes (a transition component registers under this interface). Without
/// one a change is a plain cut.
class IScreenTransitionManager
{
public:
    virtual ~IScreenTransitionManager() = default;
    /// Covers the leaving screen; completes once covered, before the new screen loads.
    virtual Engine::Task<> TransitionIn(ScreenChangingData data) = 0;
    /// Uncovers the new screen; completes once uncovered, before the change is reported done.
    virtual Engine::Task<> TransitionOut(ScreenChangingData data) = 0;
};

} // namespace Vesk::View
