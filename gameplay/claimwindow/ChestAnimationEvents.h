#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Cogfront
{

/// Receives the clip events of the chest animator and passes them on as signals.
class ChestAnimationEvents : public Engine::MonoBehaviour
{
public:
    Engine::Signal<> RewardOpenedSignal;
    Engine::Signal<> RewardVisibleSignal;

    void RewardOpened() { RewardOpenedSignal.Dispatch(); }
    void RewardVisible() { RewardVisibleSignal.Dispatch(); }
    /// Sent by the clips too; nothing listens for it.
    void RewardPopup() {}
};

} // namespace Cogfront
