/*
 * Turns opened push messages into deep links, both those the manager has already stored and those
 * that arrive until Terminate.
 */
#include "integrations/push/PushNotificationsDeepLinkAdapter.h"

namespace Vesk::PushNotifications
{

void PushNotificationsDeepLinkAdapter::Initialize(const Engine::Ptr<PushNotificationsManager>& service)
{
    service->MessageReceived.AddListener(_onMessage);
    // A copy, so that a message added to the manager's list while a link is being handled cannot
    // invalidate the loop.
    const std::vector<Engine::FirebaseMessage> received = service->ReceivedMessages();
    for (const auto& message : received)
        OnMessageReceived(message);
}

void PushNotificationsDeepLinkAdapter::Terminate(const Engine::Ptr<PushNotificationsManager>& service)
{
    service->MessageReceived.RemoveListener(_onMessage);
}

void PushNotificationsDeepLinkAdapter::OnMessageReceived(Engine::FirebaseMessage message)
{
    if (message.NotificationOpened)
        DeepLinkReceived.Dispatch(std::optional<DeepLinking::DeepLinkData>(std::move(message.Data)));
}

} // namespace Vesk::PushNotifications
