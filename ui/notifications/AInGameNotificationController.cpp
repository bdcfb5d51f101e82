/*
 * Ends a pop-up's animation in one of two ways: completion is announced through `OnComplete`,
 * while destruction kills a running action and drops the listeners without announcing anything.
 */
#include "ui/notifications/AInGameNotificationController.h"

namespace Vesk::UI::InGameNotifications
{

void AInGameNotificationController::OnDestroy()
{
    if (SequenceAction != nullptr && SequenceAction->Active())
        SequenceAction->Kill(false);
    OnComplete.RemoveAllListeners();
    Engine::MonoBehaviour::OnDestroy();
}

void AInGameNotificationController::OnSequenceComplete(SequenceActions::ISequenceAction* action)
{
    // Null is accepted: there is no subscription to drop then, but the end is still announced.
    if (action != nullptr)
        action->OnComplete().RemoveListener(SequenceActions::ISequenceAction::CompleteSignal::Callback::BindWeak(
            SharedAs<AInGameNotificationController>(), &AInGameNotificationController::OnSequenceComplete));
    OnComplete.Dispatch(this);
}

} // namespace Vesk::UI::InGameNotifications
