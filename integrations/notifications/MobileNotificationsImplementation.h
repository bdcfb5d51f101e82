/*
 * Declares the device side of local notifications: an Android implementation that does the work,
 * an iOS one with empty methods, and the scene component that holds both by value. Callers talk to
 * the component, which passes each request on through a pointer that is null until Initialize. The
 * Android side keeps a raw pointer to the callbacks and a listener bound to its own address, so
 * lifetimes matter here: the callbacks must outlive their use, and the object must stay where it
 * was built.
 */
#pragma once

#include <optional>

#include "integrations/notifications/ANotificationsImplementation.h"
#include "integrations/notifications/NotificationSettings.h"
#include "platform/notifications/NotificationCentre.h"

namespace Vesk::Notifications::MobileNotifications
{

/// The Android side: channels from the settings, each notification on its preset's channel with the custom data
/// as query pairs.
class MobileNotificationsImplementationAndroid final : public INotificationsImplementation
{
public:
    // Used as the channel id for presets with an empty id, both when registering channels and when
    // posting.
    static constexpr const char* DefaultChannelId = "default";
    // The name and description step in only for a default preset that leaves its own empty.
    static constexpr const char* DefaultChannelName = "Default";
    static constexpr const char* DefaultChannelDesc = "General gameplay notifications";

    // Takes the listener off the notification signal if Initialize had added it.
    ~MobileNotificationsImplementationAndroid() override;
    // Replaces the settings only; the channels of the new ones are registered by the next
    // Initialize.
    void SetSettings(Engine::Ptr<NotificationSettings> settings) { _settings = std::move(settings); }
    const Engine::Ptr<NotificationSettings>& Settings() const { return _settings; }
    /// Reads "_settings" (reference) straight into the settings, so that settings that fail to load leave none.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

    void Initialize(INotificationCallbacks* callbacks, bool registerForPush) override;
    void ScheduleNotification(int32_t triggerInSeconds, const std::string& title, const std::string& text, int32_t id,
                              const std::string& notificationProfile, const CustomData& customData) override;
    void ScheduleNotification(Engine::DateTime triggerDateTime, const std::string& title, const std::string& text,
                              int32_t id, const std::string& notificationProfile,
                              const CustomData& customData) override;
    // The repeating forms are not part of INotificationsImplementation, so they are reached
    // through the concrete type, as AndroidImplementation() returns it. The first number is the
    // delay to the first firing, the second the interval between repeats, both in seconds.
    void ScheduleNotification(int32_t triggerInSeconds, int32_t repeatSeconds, const std::string& title,
                              const std::string& text, int32_t id, const std::string& notificationProfile,
                              const CustomData& customData);
    void ScheduleNotification(Engine::DateTime triggerDateTime, int32_t repeatSeconds, const std::string& title,
                              const std::string& text, int32_t id, const std::string& notificationProfile,
                              const CustomData& customData);
    void CancelNotification(int32_t id) override;
    void CancelAllNotifications() override;

private:
    // A repeatSeconds of nullopt means the notification fires without a repeat interval.
    void Schedule(Engine::DateTime trigger, std::optional<int32_t> repeatSeconds, const std::string& title,
                  const std::string& text, int32_t id, const std::string& profile, const CustomData& customData);
    void OnNotificationReceived(Engine::PostedNotification notification);

    Engine::Ptr<NotificationSettings> _settings;
    // Not owned. Whoever passes it to Initialize must keep it alive as long as notifications can
    // arrive; null is allowed and mutes the reports.
    INotificationCallbacks* _callbacks = nullptr;
    // True once the listener is on the signal. It guards against adding it twice and tells the
    // destructor whether there is one to remove.
    bool _listening = false;
    // Kept as a member because the same callback is needed twice, to add it and to remove it. It
    // holds this object's address, so the object must not be moved while listening.
    Engine::Signal<Engine::PostedNotification>::Callback _onReceived =
        Engine::Signal<Engine::PostedNotification>::Callback::Bind(
            this, &MobileNotificationsImplementationAndroid::OnNotificationReceived);
};

/// The iOS side: nothing in this game.
class MobileNotificationsImplementationIos final : public INotificationsImplementation
{
public:
    void Initialize(INotificationCallbacks*, bool) override {}
    void ScheduleNotification(int32_t, const std::string&, const std::string&, int32_t, const std::string&,
                              const CustomData&) override
    {
    }
    void ScheduleNotification(Engine::DateTime, const std::string&, const std::string&, int32_t, const std::string&,
                              const CustomData&) override
    {
    }
    void CancelNotification(int32_t) override {}
    void CancelAllNotifications() override {}
};

/// The implementation component: the Android side once initialised.
class MobileNotificationsImplementation final : public ANotificationsImplementation, public Engine::IAssetFieldReader
{
public:
    // Gives access to what the common interface lacks, such as the settings and repeating
    // notifications. Calls made through it do not pass the component's check for initialisation.
    MobileNotificationsImplementationAndroid& AndroidImplementation() { return _androidImplementation; }

    void Initialize(INotificationCallbacks* callbacks, bool registerForPush) override;
    void ScheduleNotification(int32_t triggerInSeconds, const std::string& title, const std::string& text, int32_t id,
                              const std::string& notificationProfile, const CustomData& customData) override;
    void ScheduleNotification(Engine::DateTime triggerDateTime, const std::string& title, const std::string& text,
                              int32_t id, const std::string& notificationProfile,
                              const CustomData& customData) override;
    void CancelNotification(int32_t id) override;
    void CancelAllNotifications() override;

    /// Reads "_AndroidImplementation" ({"_settings": reference}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    MobileNotificationsImplementationAndroid _androidImplementation;
    MobileNotificationsImplementationIos _iosImplementation;
    // Points at a member of this same object once initialised, so it owns nothing and must not be
    // deleted. Null means that requests are ignored.
    INotificationsImplementation* _platformImplementation = nullptr;
};

} // namespace Vesk::Notifications::MobileNotifications
