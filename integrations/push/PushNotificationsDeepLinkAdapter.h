#pragma once

#include "integrations/deeplinking/ADeepLinkAdapter.h"
#include "integrations/push/PushNotificationsManager.h"

namespace Vesk::PushNotifications
{

/// Links from opened push messages: their data; the messages that came before the adapter started first.
class PushNotificationsDeepLinkAdapter final : public DeepLinking::AServiceDeepLinkAdapter<PushNotificationsManager>
{
public:
    using AServiceDeepLinkAdapter::Initialize;
    using AServiceDeepLinkAdapter::Terminate;
    void Initialize(const Engine::Ptr<PushNotificationsManager>& service) override;
    void Terminate(const Engine::Ptr<PushNotificationsManager>& service) override;
    std::string GetDisplayName() const override { return "Push Notification Parameters"; }

private:
    /// Only a message the player opened by its notification is a link.
    void OnMessageReceived(Engine::FirebaseMessage message);

    Engine::Signal<Engine::FirebaseMessage>::Callback _onMessage =
        Engine::Signal<Engine::FirebaseMessage>::Callback::Bind(this,
                                                                &PushNotificationsDeepLinkAdapter::OnMessageReceived);
};

} // namespace Vesk::PushNotifications
