#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"

namespace Engine
{

/// A push message: whether the player's tap on its notification brought it, and its data.
struct FirebaseMessage
{
    bool NotificationOpened = false;
    std::map<std::string, std::string> Data;
};

/// The app platform's push messaging: message and token events, the permission and token requests. Events arrive
/// on the main thread; a message event may come without a message.
class IFirebaseMessaging
{
public:
    using MessageCallback = Signal<std::optional<FirebaseMessage>>::Callback;
    using TokenCallback = Signal<std::string>::Callback;
    virtual ~IFirebaseMessaging() = default;
    virtual void AddMessageReceivedListener(const MessageCallback& callback) = 0;
    virtual void RemoveMessageReceivedListener(const MessageCallback& callback) = 0;
    virtual void AddTokenReceivedListener(const TokenCallback& callback) = 0;
    virtual void RemoveTokenReceivedListener(const TokenCallback& callback) = 0;
    /// Asks the player to allow notifications; may fail.
    virtual Task<> RequestPermissionAsync() = 0;
    /// The device's push token; may fail.
    virtual Task<std::string> GetTokenAsync() = 0;
};

/// The messaging in use: headless, one that allows at once, hands out an empty token and never delivers a
/// message; tests put a scripted one in its place.
class FirebaseMessaging
{
public:
    static IFirebaseMessaging& Current();
    /// Puts `messaging` in use; none goes back to the headless one.
    static void SetCurrent(std::shared_ptr<IFirebaseMessaging> messaging);
};

} // namespace Engine
