/*
 * Mirrors the news service's count of new items into an optional notification holder. The base
 * update runs first, so the number read afterwards is the one it has just worked out.
 */
#include "meta/news/NewsManagerExtended.h"

#include "platform/assets/AssetLoadContext.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"

namespace Cogfront
{

void NewsManagerExtended::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_NewNewsNotifHolder", m_NewNewsNotifHolder);
}

void NewsManagerExtended::UpdateNumberOfUnreadNews()
{
    NewsManager::UpdateNumberOfUnreadNews();
    if (m_NewNewsNotifHolder != nullptr)
        m_NewNewsNotifHolder->SetOwnNotificationsCount(GetNumberOfNewNews());
}

} // namespace Cogfront
