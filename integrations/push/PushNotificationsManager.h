#pragma once

#include <string>
#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "platform/firebase/FirebaseMessaging.h"

namespace Vesk::PushNotifications
{

/// Push messaging: asks for the permission, obtains the device's token and keeps every message that reaches the
/// game. Registered once its load has finished, whatever the platform answered.
class PushNotificationsManager : public Loader::ALoadableServiceManager<PushNotificationsManager>
{
public:
    Engine::Signal<std::string> PushTokenReceived;
    Engine::Signal<Engine::FirebaseMessage> MessageReceived;

    const std::string& PushToken() const { return _pushToken; }
    const std::vector<Engine::FirebaseMessage>& ReceivedMessages() const { return _receivedMessages; }

    /// Asks for the current token; a failure is logged and leaves the token as it was.
    Engine::Task<> GetTokenAsync();

protected:
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;
    void PopulateDependencies(DependencySet& dependencies) override;
    void OnDestroy() override;

private:
    void OnTokenReceived(std::string token);
    void OnMessageReceived(std::optional<Engine::FirebaseMessage> message);

    std::string _pushToken;
    std::vector<Engine::FirebaseMessage> _receivedMessages;
    bool _subscribed = false;
    Engine::IFirebaseMessaging::MessageCallback _onMessage =
        Engine::IFirebaseMessaging::MessageCallback::Bind(this, &PushNotificationsManager::OnMessageReceived);
    Engine::IFirebaseMessaging::TokenCallback _onToken =
        Engine::IFirebaseMessaging::TokenCallback::Bind(this, &PushNotificationsManager::OnTokenReceived);
};

} // namespace Vesk::PushNotifications
