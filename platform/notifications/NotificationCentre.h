#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/signals/Signal.h"
#include "platform/time/DateTime.h"

namespace Engine
{

/// A channel notifications are posted on.
struct NotificationChannel
{
    std::string Id;
    std::string Name;
    std::string Description;
    int32_t Importance = 3;
};

/// A notification as the device shows it.
struct DeviceNotification
{
    std::string Title;
    std::string Text;
    DateTime FireTime;
    std::optional<TimeSpan> RepeatInterval;
    std::string SmallIcon;
    std::string LargeIcon;
    std::optional<Color> AccentColor;
    std::string IntentData;
};

/// A notification the device posted: its id, channel and content.
struct PostedNotification
{
    int32_t Id = 0;
    std::string Channel;
    DeviceNotification Notification;
};

/// The device's notification centre. Headless it keeps everything in memory: tests read what is pending, make
/// the start-up fail, and "tap" a notification (the one that opened the app) or let one arrive while running.
class NotificationCentre
{
public:
    /// False when the device refuses (SetInitializeFails).
    static bool Initialize();
    static void RegisterNotificationChannel(const NotificationChannel& channel);
    /// Posts (or replaces) the notification of `id` on `channel`.
    static void SendNotificationWithExplicitID(const DeviceNotification& notification, const std::string& channel,
                                               int32_t id);
    static void CancelNotification(int32_t id);
    static void CancelAllNotifications();
    /// The notification whose tap opened the app, if any.
    static std::optional<PostedNotification> GetLastNotificationIntent();
    /// Dispatched for a notification that arrives while the app runs.
    static Signal<PostedNotification>& OnNotificationReceived();

    // Test hooks.
    static void SetInitializeFails(bool fails);
    static const std::vector<NotificationChannel>& Channels();
    static const std::vector<PostedNotification>& Pending();
    /// Makes the pending notification of `id` the one that opened the app; false without one.
    static bool Tap(int32_t id);
    /// Delivers the pending notification of `id` while the app runs; false without one.
    static bool Arrive(int32_t id);
    static void ResetForTests();
};

} // namespace Engine
