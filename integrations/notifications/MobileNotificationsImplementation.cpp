/*
 * Turns scheduling requests into device notifications and passes what the device reports back to
 * the game's callbacks. The component forwards its calls to the Android side, which it selects on
 * initialisation; until then requests are dropped. Initialising registers one channel per preset,
 * and scheduling later looks up the preset again by profile to take the channel, icons and colour
 * from it. Both steps must derive the channel id in the same way, or notifications would be posted
 * on a channel that was not registered. Incoming notifications arrive through a signal that the
 * Android side listens to until it is destroyed.
 */
#include "integrations/notifications/MobileNotificationsImplementation.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/logging/Debug.h"
#include "core/utilities/UriUtils.h"
#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "progression/timers/TimerUtils.h"

namespace Vesk::Notifications::MobileNotifications
{

namespace
{

std::string LowerAscii(std::string text)
{
    // The parameter is an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The numeric id is handed over as text, and the intent data is passed on as the encoded string it
// was posted with; nothing is decoded here.
Engine::Ptr<ReceivedNotificationInfo> InfoOf(const Engine::PostedNotification& posted)
{
    return Engine::MakeObject<ReceivedNotificationInfo>(posted.Notification.Title, posted.Notification.Text,
                                                        posted.Channel, std::to_string(posted.Id),
                                                        posted.Notification.IntentData);
}

} // namespace

void NotificationChannelPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_ID", m_ID);
    context.Read(fields, "_AndroidChannelName", m_AndroidChannelName);
    context.Read(fields, "_AndroidChannelDescription", m_AndroidChannelDescription);
    context.Read(fields, "_Importance", m_Importance);
    context.Read(fields, "_AndroidSmallIcon", m_AndroidSmallIcon);
    context.Read(fields, "_AndroidLargeIcon", m_AndroidLargeIcon);
    context.Read(fields, "_AndroidIcon5Plus", m_AndroidIcon5Plus);
    // The colour object is created only when ReadObject calls back, so a preset may have no colour
    // at all, and Schedule has to test m_Color for null before using it.
    context.ReadObject(fields, "_Color", [this, &context](const Engine::Json& object) {
        m_Color = Engine::MakeObject<Utils::ToggleableField<Engine::Color>>();
        m_Color->ReadFields(object, context);
    });
}

// Looks in two passes. The first compares ids ignoring case, so "Events" finds a preset called
// "events". Only if that fails, and the wanted id counts as default, does the second take the
// first preset whose own id counts as default too. This lets different spellings of the default
// channel meet, while an exact name still wins.
bool NotificationSettings::TryGetPresetByChannelId(const std::string& channelID,
                                                   const NotificationChannelPreset*& preset) const
{
    const std::string wanted = LowerAscii(channelID);
    for (const auto& candidate : m_Presets)
        if (LowerAscii(candidate.m_ID) == wanted)
        {
            // Points into m_Presets and is not owned by the caller; replacing the presets makes it
            // invalid.
            preset = &candidate;
            return true;
        }
    if (IsDefault(channelID))
        for (const auto& candidate : m_Presets)
            if (IsDefault(candidate.m_ID))
            {
                preset = &candidate;
                return true;
            }
    preset = nullptr;
    return false;
}

void NotificationSettings::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    std::vector<NotificationChannelPreset> presets;
    // Presets are gathered in a local list and moved in only when ReadArray succeeds, so otherwise
    // the earlier ones stay.
    if (context.ReadArray(fields, "_Presets", [&presets, &context](const Engine::Json& element, int) {
            NotificationChannelPreset preset;
            preset.ReadFields(element, context);
            presets.push_back(std::move(preset));
        }))
        m_Presets = std::move(presets);
}

MobileNotificationsImplementationAndroid::~MobileNotificationsImplementationAndroid()
{
    // The callback is bound to this object, so it has to leave the signal before the object is
    // gone; otherwise the next notification would call into freed memory.
    if (_listening)
        Engine::NotificationCentre::OnNotificationReceived().RemoveListener(_onReceived);
}

void MobileNotificationsImplementationAndroid::Initialize(INotificationCallbacks* callbacks, bool registerForPush)
{
    _callbacks = callbacks;
    // Initialize may be called again: the callbacks are replaced each time, but the listener is
    // added once, so a notification is not reported twice.
    if (!_listening)
    {
        Engine::NotificationCentre::OnNotificationReceived().AddListener(_onReceived);
        _listening = true;
    }
    // Asking for push only logs an error; local notifications are still set up.
    if (registerForPush)
        Debug::LogError("Push notifications currently not supported.");
    if (!Engine::NotificationCentre::Initialize())
    {
        Debug::LogError("MobileNotifications failed to initialize!");
        // Leaves before any channel is registered and without OnInitialized, so the caller gets no
        // callback for the failure. The listener added above stays connected.
        return;
    }
    if (_settings != nullptr)
        for (const auto& preset : _settings->Presets())
        {
            const bool isDefault = NotificationSettings::IsDefault(preset.m_ID);
            Engine::NotificationChannel channel;
            // An empty id becomes "default", since a channel needs an id to be posted on. Schedule
            // makes the same substitution, and the two must stay in step.
            channel.Id = preset.m_ID.empty() ? DefaultChannelId : preset.m_ID;
            channel.Name =
                preset.m_AndroidChannelName.empty() && isDefault ? DefaultChannelName : preset.m_AndroidChannelName;
            channel.Description = preset.m_AndroidChannelDescription.empty() && isDefault
                                      ? DefaultChannelDesc
                                      : preset.m_AndroidChannelDescription;
            channel.Importance = static_cast<int32_t>(preset.m_Importance);
            Engine::NotificationCentre::RegisterNotificationChannel(channel);
        }
    if (_callbacks != nullptr)
    {
        // Comes after the channels are registered, so a callback that schedules at once finds them
        // in place. The click that opened the game is reported after it, so the receiver hears
        // that the platform is ready first.
        _callbacks->OnInitialized();
        if (const auto intent = Engine::NotificationCentre::GetLastNotificationIntent())
            _callbacks->OnNotificationClicked(InfoOf(*intent));
    }
}

void MobileNotificationsImplementationAndroid::OnNotificationReceived(Engine::PostedNotification notification)
{
    // The callback takes a list, but the signal delivers notifications one by one, so each list
    // built here holds exactly one.
    if (_callbacks != nullptr)
        _callbacks->OnReceivedNotifications({InfoOf(notification)});
}

void MobileNotificationsImplementationAndroid::ScheduleNotification(int32_t triggerInSeconds, const std::string& title,
                                                                    const std::string& text, int32_t id,
                                                                    const std::string& notificationProfile,
                                                                    const CustomData& customData)
{
    // The delay is turned into a point in time by the game's TimerUtils clock, so all overloads
    // end in the same Schedule. A delay of 90 gives Now plus 90 seconds, and nullopt marks a
    // notification that does not repeat.
    Schedule(Timer::TimerUtils::Now() + Engine::TimeSpans::FromSeconds(triggerInSeconds), std::nullopt, title, text, id,
             notificationProfile, customData);
}

void MobileNotificationsImplementationAndroid::ScheduleNotification(Engine::DateTime triggerDateTime,
                                                                    const std::string& title, const std::string& text,
                                                                    int32_t id, const std::string& notificationProfile,
                                                                    const CustomData& customData)
{
    Schedule(triggerDateTime, std::nullopt, title, text, id, notificationProfile, customData);
}

void MobileNotificationsImplementationAndroid::ScheduleNotification(int32_t triggerInSeconds, int32_t repeatSeconds,
                                                                    const std::string& title, const std::string& text,
                                                                    int32_t id, const std::string& notificationProfile,
                                                                    const CustomData& customData)
{
    // The two numbers are independent: 60 and 3600 fire first after a minute, with a repeat
    // interval of an hour.
    Schedule(Timer::TimerUtils::Now() + Engine::TimeSpans::FromSeconds(triggerInSeconds), repeatSeconds, title, text,
             id, notificationProfile, customData);
}

void MobileNotificationsImplementationAndroid::ScheduleNotification(Engine::DateTime triggerDateTime,
                                                                    int32_t repeatSeconds, const std::string& title,
                                                                    const std::string& text, int32_t id,
                                                                    const std::string& notificationProfile,
                                                                    const CustomData& customData)
{
    Schedule(triggerDateTime, repeatSeconds, title, text, id, notificationProfile, customData);
}

// All overloads of the Android side meet here. The preset is resolved before anything is built,
// and a profile without one drops the notification with a logged error; the caller gets no return
// value to tell it so.
void MobileNotificationsImplementationAndroid::Schedule(Engine::DateTime trigger, std::optional<int32_t> repeatSeconds,
                                                        const std::string& title, const std::string& text, int32_t id,
                                                        const std::string& profile, const CustomData& customData)
{
    const NotificationChannelPreset* preset = nullptr;
    // Missing settings are treated like an unknown profile. The null test must come first, as the
    // lookup goes through the pointer.
    if (_settings == nullptr || !_settings->TryGetPresetByChannelId(profile, preset))
    {
        Debug::LogErrorFormat("Failed to find preset for notification channel '{0}'. Notification with id {1} will "
                              "not be scheduled.",
                              profile, id);
        return;
    }
    Engine::DeviceNotification notification;
    notification.Title = title;
    notification.Text = text;
    notification.FireTime = trigger;
    // Without a value the interval keeps what DeviceNotification starts with. A value of 0 is
    // still a value and sets an interval of zero.
    if (repeatSeconds)
        notification.RepeatInterval = Engine::TimeSpans::FromSeconds(*repeatSeconds);
    notification.SmallIcon = preset->m_AndroidSmallIcon;
    notification.LargeIcon = preset->m_AndroidLargeIcon;
    // A colour can be present but switched off; in both that case and the null one the
    // notification keeps its initial accent colour.
    if (preset->m_Color != nullptr && preset->m_Color->IsToggled())
        notification.AccentColor = preset->m_Color->Field();
    notification.IntentData = Core::Utils::UriUtils::Encode(customData);
    // Posted on the channel the preset registered: a profile matched ignoring case, or the default one, names no
    // channel of its own.
    const std::string channel = preset->m_ID.empty() ? DefaultChannelId : preset->m_ID;
    // Posting under the caller's id is what lets CancelNotification take the same number later.
    Engine::NotificationCentre::SendNotificationWithExplicitID(notification, channel, id);
}

void MobileNotificationsImplementationAndroid::CancelNotification(int32_t id)
{
    Engine::NotificationCentre::CancelNotification(id);
}

void MobileNotificationsImplementationAndroid::CancelAllNotifications()
{
    Engine::NotificationCentre::CancelAllNotifications();
}

// The settings have to be loaded before Initialize, which registers the channels from them.
// Settings changed afterwards are used by the lookup in Schedule, but their channels are
// registered only by another Initialize.
void MobileNotificationsImplementationAndroid::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_settings", _settings);
}

void MobileNotificationsImplementation::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, "_AndroidImplementation", [this, &context](const Engine::Json& object) {
        _androidImplementation.ReadFields(object, context);
    });
}

void MobileNotificationsImplementation::Initialize(INotificationCallbacks* callbacks, bool registerForPush)
{
    // Set before the call is forwarded, so requests that the callbacks make during initialisation
    // already reach the Android side.
    _platformImplementation = &_androidImplementation;
    _platformImplementation->Initialize(callbacks, registerForPush);
}

void MobileNotificationsImplementation::ScheduleNotification(int32_t triggerInSeconds, const std::string& title,
                                                             const std::string& text, int32_t id,
                                                             const std::string& notificationProfile,
                                                             const CustomData& customData)
{
    // Before Initialize there is no target and the request is dropped without a log entry; it is
    // not kept for later. The same holds for the other forwarding methods.
    if (_platformImplementation != nullptr)
        _platformImplementation->ScheduleNotification(triggerInSeconds, title, text, id, notificationProfile,
                                                      customData);
}

void MobileNotificationsImplementation::ScheduleNotification(Engine::DateTime triggerDateTime, const std::string& title,
                                                             const std::string& text, int32_t id,
                                                             const std::string& notificationProfile,
                                                             const CustomData& customData)
{
    if (_platformImplementation != nullptr)
        _platformImplementation->ScheduleNotification(triggerDateTime, title, text, id, notificationProfile,
                                                      customData);
}

void MobileNotificationsImplementation::CancelNotification(int32_t id)
{
    if (_platformImplementation != nullptr)
        _platformImplementation->CancelNotification(id);
}

void MobileNotificationsImplementation::CancelAllNotifications()
{
    if (_platformImplementation != nullptr)
        _platformImplementation->CancelAllNotifications();
}

} // namespace Vesk::Notifications::MobileNotifications
