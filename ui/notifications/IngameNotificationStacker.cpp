#include "ui/notifications/IngameNotificationStacker.h"

#include "ui/notifications/InGameNotificationManager.h"

namespace Vesk::UI::InGameNotifications
{

Engine::IEnumerator IngameNotificationStacker::CoroutineMethod() { return Stack(_manager); }

Engine::IEnumerator IngameNotificationStacker::Stack(Engine::Weak<InGameNotificationManager> manager)
{
    while (true)
    {
        const auto owner = manager.lock();
        if (!Engine::IsAlive(owner.get()) || owner->ActiveNotifications().empty())
            co_return;
        owner->StackStep();
        co_yield nullptr;
    }
}

} // namespace Vesk::UI::InGameNotifications
