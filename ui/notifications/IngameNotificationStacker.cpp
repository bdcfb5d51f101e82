#include "ui/notifications/IngameNotificationStacker.h"

#include "ui/notifications/InGameNotificationManager.h"

namespace Vesk::UI::InGameNotifications
{

Engine::IEnumerator IngameNotificationStacker::CoroutineMethod() { return Stack(_manager); }

bool IngameNotificationStacker::StepOnce(const Engine::Weak<InGameNotificationManager>& manager)
{
    const auto owner = manager.lock();
    if (!Engine::IsAlive(owner.get()) || owner->ActiveNotifications().empty())
        return false;
    owner->StackStep();
    return true;
}

Engine::IEnumerator IngameNotificationStacker::Stack(Engine::Weak<InGameNotificationManager> manager)
{
    // The manager is locked for one step only: held across the wait it would keep itself alive through its stacker.
    while (StepOnce(manager))
        co_yield nullptr;
}

} // namespace Vesk::UI::InGameNotifications
