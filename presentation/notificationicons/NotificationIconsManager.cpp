#include "presentation/notificationicons/NotificationIconsManager.h"

#include "presentation/notificationicons/GlobalNotificationHolder.h"

namespace Vesk::NotificationIcons
{

void NotificationIconsManager::Awake()
{
    AServiceManager<NotificationIconsManager>::Awake();
    for (const auto& holder : m_GlobalNotificationHolders)
    {
        if (holder != nullptr)
            holder->Initialize();
    }
}

} // namespace Vesk::NotificationIcons
