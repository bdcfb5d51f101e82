/*
 * Turns the user data of a tapped notification into a deep link. Both the tap the manager already
 * holds and later ones end in OnNotificationClicked, which dispatches DeepLinkReceived only when
 * decoding yields at least one pair.
 */
#include "integrations/notifications/NotificationsDeepLinkAdapter.h"

#include "core/utilities/UriUtils.h"

namespace Vesk::Notifications::DeepLinking
{

void NotificationsDeepLinkAdapter::Initialize(const Engine::Ptr<NotificationsManager>& service)
{
    // A tap reported before this point was signalled with nobody listening here, so the stored one
    // is replayed.
    if (const auto& clicked = service->ClickedNotification())
        OnNotificationClicked(clicked);
    service->NotificationClickedSignal.AddListener(_onClicked);
}

void NotificationsDeepLinkAdapter::Terminate(const Engine::Ptr<NotificationsManager>& service)
{
    service->NotificationClickedSignal.RemoveListener(_onClicked);
}

void NotificationsDeepLinkAdapter::OnNotificationClicked(Engine::Ptr<ReceivedNotificationInfo> info)
{
    if (info == nullptr)
        return;
    Vesk::DeepLinking::DeepLinkData data = Core::Utils::UriUtils::DecodeParameters(info->UserData());
    if (!data.empty())
        DeepLinkReceived.Dispatch(std::optional<Vesk::DeepLinking::DeepLinkData>(std::move(data)));
}

} // namespace Vesk::Notifications::DeepLinking
