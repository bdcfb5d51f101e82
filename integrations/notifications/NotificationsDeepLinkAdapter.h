/*
 * Feeds the deep-link system from the notifications manager. Initialize must run before links are
 * dispatched, and Terminate ends the subscription that it began.
 */
#pragma once

#include "integrations/deeplinking/ADeepLinkAdapter.h"
#include "integrations/notifications/NotificationsManager.h"

namespace Vesk::Notifications::DeepLinking
{

/// Links from tapped notifications: the user data as query pairs; the tap that opened the game first.
class NotificationsDeepLinkAdapter final : public Vesk::DeepLinking::AServiceDeepLinkAdapter<NotificationsManager>
{
public:
    using AServiceDeepLinkAdapter::Initialize;
    using AServiceDeepLinkAdapter::Terminate;
    void Initialize(const Engine::Ptr<NotificationsManager>& service) override;
    void Terminate(const Engine::Ptr<NotificationsManager>& service) override;
    std::string GetDisplayName() const override { return "Notification User Data"; }

private:
    void OnNotificationClicked(Engine::Ptr<ReceivedNotificationInfo> info);

    // Kept as a member so that Terminate can hand RemoveListener the same callback that Initialize
    // added; a fresh binding in each method would leave the match to how callbacks are compared.
    Engine::Signal<Engine::Ptr<ReceivedNotificationInfo>>::Callback _onClicked =
        Engine::Signal<Engine::Ptr<ReceivedNotificationInfo>>::Callback::Bind(
            this, &NotificationsDeepLinkAdapter::OnNotificationClicked);
};

} // namespace Vesk::Notifications::DeepLinking
