#pragma once

#include <string>

#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "progression/sequences/ISequencer.h"
#include "progression/sequences/TweenSequenceAction.h"

namespace Vesk::UI::InGameNotifications
{

class InGameNotificationView;

/// The animation of one notification pop-up. A subclass builds and plays `SequenceAction` in `StartAnimation` and
/// lets `OnSequenceComplete` run when it completes; the manager then gets `OnComplete` exactly once per start.
class AInGameNotificationController : public Engine::MonoBehaviour
{
public:
    /// Dispatched with the controller once its pop-up has left.
    Engine::Signal<AInGameNotificationController*> OnComplete;
    /// The action that plays the pop-up's animation.
    Engine::Ptr<SequenceActions::TweenSequenceAction> SequenceAction;

    /// The pop-up's view.
    virtual Engine::Ptr<InGameNotificationView> View() const = 0;
    /// Plays the pop-up's animation on `sequencer`, `soundName` sounding at its end.
    virtual void StartAnimation(SequenceActions::ISequencer& sequencer, const std::string& soundName) = 0;

protected:
    /// Kills a running animation without completing it and drops every listener.
    void OnDestroy() override;

    /// The animation completed: stops listening to `action` and announces the end.
    void OnSequenceComplete(SequenceActions::ISequenceAction* action);
};

} // namespace Vesk::UI::InGameNotifications
