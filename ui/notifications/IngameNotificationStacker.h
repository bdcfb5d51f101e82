#pragma once

#include "progression/sequences/ACoroutineSequenceAction.h"

namespace Vesk::UI::InGameNotifications
{

class InGameNotificationManager;

/// Moves the manager's pop-ups into their column, one step per update, until none is on screen.
class IngameNotificationStacker : public SequenceActions::ACoroutineSequenceAction
{
public:
    explicit IngameNotificationStacker(const Engine::Ptr<InGameNotificationManager>& manager) : _manager(manager) {}

protected:
    Engine::IEnumerator CoroutineMethod() override;

private:
    // One walk down the column; false once nothing is on screen.
    static bool StepOnce(const Engine::Weak<InGameNotificationManager>& manager);
    static Engine::IEnumerator Stack(Engine::Weak<InGameNotificationManager> manager);

    // The manager owns the stacker.
    Engine::Weak<InGameNotificationManager> _manager;
};

} // namespace Vesk::UI::InGameNotifications
