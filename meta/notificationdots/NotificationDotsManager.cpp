/*
 * Reads the list of notification holders from the asset fields and initialises them when the
 * component wakes, after the base class has done its own waking.
 */
#include "meta/notificationdots/NotificationDotsManager.h"

#include "platform/assets/AssetLoadContext.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"

namespace Cogfront::Entities::View::General::Scripts::NotificationDots
{

void NotificationDotsManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReferenceList(fields, "_GlobalNotificationHolders", m_GlobalNotificationHolders,
                              Engine::AssetLoadContext::EmptyEntries::Drop);
}

void NotificationDotsManager::Awake()
{
    AServiceManager<NotificationDotsManager>::Awake();
    // Empty entries are dropped on reading, but the list is public and can also be filled
    // directly, so null is checked again here.
    for (const auto& holder : m_GlobalNotificationHolders)
        if (holder != nullptr)
            holder->Initialize();
}

} // namespace Cogfront::Entities::View::General::Scripts::NotificationDots
