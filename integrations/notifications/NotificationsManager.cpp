/*
 * Decides which local notifications are pending and hands them to the platform implementation.
 * LoadRoutine starts the implementation with the manager as its callback receiver; OnInitialized
 * then clears old notifications and schedules the start presets, and pausing and resuming add and
 * cancel the background ones. RescheduleNotifications filters the priority list, and the
 * ScheduleNotification overloads pass on what is left. Taps and arrivals come back through the
 * same callbacks and are stored for later readers.
 */
#include "integrations/notifications/NotificationsManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/logging/Debug.h"
#include "integrations/notifications/NotificationPresets.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/random/Random.h"
#include "progression/timers/TimerUtils.h"

namespace Vesk::Notifications
{

namespace
{

// Entries are gathered in a separate list that replaces the target only when ReadArray returns
// true, so otherwise the earlier list stays whole.
void ReadNotificationProbabilities(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                                   std::vector<NotificationProbability>& out)
{
    std::vector<NotificationProbability> read;
    if (context.ReadArray(fields, key, [&read, &context](const Engine::Json& element, int) {
            NotificationProbability entry;
            entry.ReadFields(element, context);
            read.push_back(std::move(entry));
        }))
        out = std::move(read);
}

} // namespace

void NotificationProbability::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Notification", m_Notification);
    context.ReadObject(fields, "_MinTimeFromOtherNotifications", [this, &context](const Engine::Json& object) {
        m_MinTimeFromOtherNotifications.ReadFields(object, context);
    });
    float chance = m_ChanceToSkip;
    if (context.Read(fields, "_ChanceToSkip", chance))
    {
        // The range test is negated so that NaN, which fails both comparisons, is rejected too. A
        // rejected value leaves the earlier chance in place.
        if (!(chance >= 0.0f && chance <= 1.0f))
            context.Error("_ChanceToSkip", "must be 0 to 1");
        else
            m_ChanceToSkip = chance;
    }
    context.Read(fields, "_MinSecondsFromOtherNotifications", m_MinSecondsFromOtherNotifications);
    // A non-zero older value wins even when the newer field was read just above: 90 replaces it
    // with one and a half minutes. It is then zeroed, so the distance lives in one field only.
    if (m_MinSecondsFromOtherNotifications != 0)
    {
        m_MinTimeFromOtherNotifications = Engine::TimeSpans::FromSeconds(m_MinSecondsFromOtherNotifications);
        m_MinSecondsFromOtherNotifications = 0;
    }
}

void NotificationSetupDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ReadNotificationProbabilities(fields, "_Presets", context, m_Presets);
}

void NotificationsManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Enabled", m_Enabled);
    context.Read(fields, "_RegisterForPush", m_RegisterForPush);
    context.ReadReference(fields, "_SetupDefinition", m_SetupDefinition);
    ReadNotificationProbabilities(fields, "_NotificationPresetsByPriority", context, m_NotificationPresetsByPriority);
}

const std::vector<NotificationProbability>& NotificationsManager::NotificationPresetsByPriority() const
{
    // A definition that is set wins even when its list is empty; the manager's own list is not a
    // fallback for that.
    return m_SetupDefinition != nullptr ? m_SetupDefinition->Presets() : m_NotificationPresetsByPriority;
}

Engine::Task<> NotificationsManager::LoadRoutine(Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    // A disabled manager finishes loading without a word. An enabled one without an implementation
    // logs an error, but loading still completes.
    if (m_Enabled && m_Implementation != nullptr)
        m_Implementation->Initialize(this, m_RegisterForPush);
    else if (m_Enabled)
        Debug::LogError("[NotificationsManager] No notifications implementation is set", this);
    co_return;
}

void NotificationsManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager<NotificationsManager>::PopulateDependencies(dependencies);
    // Whatever the listed presets depend on becomes a dependency of the manager as well.
    for (const auto& entry : NotificationPresetsByPriority())
        if (entry.m_Notification != nullptr)
            entry.m_Notification->PopulateDependencies(dependencies);
}

void NotificationsManager::OnInitialized()
{
    // Cancelling has to come first: after rescheduling it would also remove the start presets just
    // scheduled.
    if (m_Implementation != nullptr)
        m_Implementation->CancelAllNotifications();
    RescheduleNotifications(ScheduleModes::OnGameStart);
}

void NotificationsManager::OnApplicationPause(bool paused)
{
    if (paused)
        RescheduleNotifications(ScheduleModes::OnSwitchToBackground);
    else
        CancelNotificationInMode(ScheduleModes::OnSwitchToBackground);
}

void NotificationsManager::CancelNotificationInMode(ScheduleModes mode)
{
    if (m_Implementation == nullptr)
        return;
    // Presets that the last pass skipped are cancelled too, since nothing here records which ones
    // were really scheduled.
    for (const auto& entry : NotificationPresetsByPriority())
        if (entry.m_Notification != nullptr && entry.m_Notification->ScheduleMode() == mode)
            m_Implementation->CancelNotification(entry.m_Notification->UniqueID());
}

void NotificationsManager::RescheduleNotifications(ScheduleModes mode)
{
    // The loop runs over a copy, so its entries stay valid even if a preset's OnRescheduleRequest
    // leads to the list being replaced.
    const std::vector<NotificationProbability> presets = NotificationPresetsByPriority();
    // Seconds from now of the notifications accepted in this pass. Those of other modes or earlier
    // passes are not compared.
    std::vector<int64_t> scheduled;
    for (const auto& entry : presets)
    {
        const auto& preset = entry.m_Notification;
        if (preset == nullptr || preset->ScheduleMode() != mode)
            continue;
        // With a chance of 0.25, a drawn value below 0.25 leaves the entry out. This comes before
        // the preset is asked, so a skipped preset is not called at all.
        if (Engine::Random::Value() < entry.m_ChanceToSkip)
            continue;
        // Fresh for each entry, so pairs that one preset adds do not leak into the next
        // notification.
        CustomData customData;
        const std::optional<ScheduleSetup> setup = preset->OnRescheduleRequest(customData);
        if (!setup)
            continue;
        // Both kinds of schedule are brought to seconds from now so that they can be compared. A
        // date already past counts as 0 here, but the setup passed on keeps its date.
        double seconds = 0.0;
        if (setup->m_Type == ScheduleTypes::SingleByDateTime)
            seconds = std::max(
                0.0, Engine::TimeSpans::TotalSeconds(setup->m_FirstTrigger.Value() - Timer::TimerUtils::Now()));
        else if (setup->m_Type == ScheduleTypes::SingleAfterTime)
            seconds = Engine::TimeSpans::TotalSeconds(setup->m_FirstTriggerAfterTime.Value());
        // Only this entry's own minimum counts, not those of the entries accepted before it; zero
        // turns the test off.
        const double minimum = Engine::TimeSpans::TotalSeconds(entry.m_MinTimeFromOtherNotifications.Value());
        if (minimum > 0.0)
        {
            // With one accepted at 600 and a minimum of 300, a candidate at 800 is 200 away and
            // dropped, while one at 900 is exactly 300 away and passes.
            bool tooClose = false;
            for (int64_t other : scheduled)
                tooClose = tooClose || std::abs(static_cast<double>(other) - seconds) < minimum;
            if (tooClose)
                continue;
        }
        // Recorded only once accepted, so a dropped entry does not block later ones. The fraction
        // is lost: 90.7 is remembered as 90.
        scheduled.push_back(static_cast<int64_t>(std::trunc(seconds)));
        ScheduleNotification(*preset, *setup, customData);
    }
}

void NotificationsManager::ScheduleNotification(ALocalNotificationPreset& preset, const ScheduleSetup& setup,
                                                const CustomData& data)
{
    switch (setup.m_Type)
    {
    case ScheduleTypes::SingleByDateTime:
        ScheduleNotification(preset, setup.m_FirstTrigger.Value(), data);
        return;
    case ScheduleTypes::SingleAfterTime:
    {
        // Truncated toward zero, and kept within what the device takes.
        const double seconds = std::trunc(Engine::TimeSpans::TotalSeconds(setup.m_FirstTriggerAfterTime.Value()));
        // Clamping must precede the cast, because converting a double outside the range of int32_t
        // is undefined; 3000000000 seconds become 2147483647.
        ScheduleNotification(preset, static_cast<int32_t>(std::clamp(seconds, -2147483648.0, 2147483647.0)), data);
        return;
    }
    }
    // Both cases return, so this is reached only when the type holds a value that neither names.
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.", "_Type");
}

void NotificationsManager::ScheduleNotification(ALocalNotificationPreset& preset, int32_t triggerInSeconds,
                                                const CustomData& data)
{
    if (m_Implementation == nullptr)
        return;
    // Title and text are fetched now and passed on as finished strings. Without an implementation
    // the call ends above, silently.
    m_Implementation->ScheduleNotification(triggerInSeconds, preset.GetLocalizedTitleString(),
                                           preset.GetLocalizedTextString(), preset.UniqueID(),
                                           preset.NotificationProfile(), data);
}

void NotificationsManager::ScheduleNotification(ALocalNotificationPreset& preset, Engine::DateTime trigger,
                                                const CustomData& data)
{
    if (m_Implementation == nullptr)
        return;
    m_Implementation->ScheduleNotification(trigger, preset.GetLocalizedTitleString(), preset.GetLocalizedTextString(),
                                           preset.UniqueID(), preset.NotificationProfile(), data);
}

void NotificationsManager::ScheduleNotification(LocalAutoNotificationPreset& preset, const CustomData& data)
{
    // Uses the authored schedule as it stands, without OnRescheduleRequest.
    ScheduleNotification(preset, preset.Schedule(), data);
}

bool NotificationsManager::TryGetNotificationPreset(const ReceivedNotificationInfo& info,
                                                    Engine::Ptr<ALocalNotificationPreset>& preset)
{
    // Ids are compared as text, so "007" does not match a preset whose id is 7.
    for (const auto& entry : NotificationPresetsByPriority())
        if (entry.m_Notification != nullptr && std::to_string(entry.m_Notification->UniqueID()) == info.UniqueID())
        {
            preset = entry.m_Notification;
            return true;
        }
    preset = nullptr;
    return false;
}

void NotificationsManager::OnNotificationClicked(Engine::Ptr<ReceivedNotificationInfo> info)
{
    // Stored before the dispatch, so listeners already see this tap in ClickedNotification. Null
    // clears the stored tap and signals nothing.
    _clickedNotification = info;
    if (info != nullptr)
        NotificationClickedSignal.Dispatch(info);
}

void NotificationsManager::OnReceivedNotifications(const std::vector<Engine::Ptr<ReceivedNotificationInfo>>& received)
{
    // Each report replaces the one before it; nothing accumulates.
    _receivedNotifications = received;
}

} // namespace Vesk::Notifications
