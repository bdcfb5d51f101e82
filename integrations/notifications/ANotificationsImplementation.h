#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "integrations/notifications/NotificationSetup.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/time/DateTime.h"

namespace Vesk::Notifications
{

/// What a notification implementation reports back.
class INotificationCallbacks
{
public:
    virtual ~INotificationCallbacks() = default;
    /// The platform is ready.
    virtual void OnInitialized() = 0;
    /// The notification whose tap opened the game, or one tapped while it ran.
    virtual void OnNotificationClicked(Engine::Ptr<ReceivedNotificationInfo> info) = 0;
    /// Notifications that arrived while the game ran.
    virtual void OnReceivedNotifications(const std::vector<Engine::Ptr<ReceivedNotificationInfo>>& received) = 0;
};

/// The device side of local notifications.
class INotificationsImplementation
{
public:
    using CustomData = std::map<std::string, std::string>;
    virtual ~INotificationsImplementation() = default;
    virtual void Initialize(INotificationCallbacks* callbacks, bool registerForPush) = 0;
    virtual void ScheduleNotification(int32_t triggerInSeconds, const std::string& title, const std::string& text,
                                      int32_t id, const std::string& notificationProfile,
                                      const CustomData& customData) = 0;
    virtual void ScheduleNotification(Engine::DateTime triggerDateTime, const std::string& title,
                                      const std::string& text, int32_t id, const std::string& notificationProfile,
                                      const CustomData& customData) = 0;
    virtual void CancelNotification(int32_t id) = 0;
    virtual void CancelAllNotifications() = 0;
};

/// The implementation as a component of the scene.
class ANotificationsImplementation : public Engine::MonoBehaviour, public INotificationsImplementation
{
};

} // namespace Vesk::Notifications
