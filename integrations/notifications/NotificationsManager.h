#pragma once

#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "integrations/notifications/ANotificationsImplementation.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/signals/Signal.h"

namespace Vesk::Notifications
{

class LocalAutoNotificationPreset;

/// Schedules the local notifications: the start presets once the platform is ready (after cancelling every
/// pending one), the background presets at each pause, cancelled again at each resume.
class NotificationsManager : public Loader::ALoadableServiceManager<NotificationsManager>,
                             public INotificationCallbacks,
                             public Engine::IAssetFieldReader
{
public:
    using CustomData = INotificationsImplementation::CustomData;

    Engine::Signal<Engine::Ptr<ReceivedNotificationInfo>> NotificationClickedSignal;

    /// The last tapped notification, or null.
    const Engine::Ptr<ReceivedNotificationInfo>& ClickedNotification() const { return _clickedNotification; }
    const std::vector<Engine::Ptr<ReceivedNotificationInfo>>& ReceivedNotifications() const
    {
        return _receivedNotifications;
    }
    /// The setup definition's presets when one is set, else the manager's own.
    const std::vector<NotificationProbability>& NotificationPresetsByPriority() const;

    /// Schedules `mode`'s presets in priority order, leaving out skipped ones and ones too close to those before.
    virtual void RescheduleNotifications(ScheduleModes mode);
    void ScheduleNotification(ALocalNotificationPreset& preset, const ScheduleSetup& setup, const CustomData& data);
    void ScheduleNotification(ALocalNotificationPreset& preset, int32_t triggerInSeconds, const CustomData& data);
    void ScheduleNotification(ALocalNotificationPreset& preset, Engine::DateTime trigger, const CustomData& data);
    void ScheduleNotification(LocalAutoNotificationPreset& preset, const CustomData& data);
    /// The first listed preset whose id, as decimal text, is the notification's.
    bool TryGetNotificationPreset(const ReceivedNotificationInfo& info, Engine::Ptr<ALocalNotificationPreset>& preset);

    void OnInitialized() override;
    void OnNotificationClicked(Engine::Ptr<ReceivedNotificationInfo> info) override;
    void OnReceivedNotifications(const std::vector<Engine::Ptr<ReceivedNotificationInfo>>& received) override;

    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    void SetImplementation(Engine::Ptr<ANotificationsImplementation> implementation)
    {
        m_Implementation = std::move(implementation);
    }
    void SetSetupDefinition(Engine::Ptr<NotificationSetupDefinition> setup) { m_SetupDefinition = std::move(setup); }
    void SetNotificationPresetsByPriority(std::vector<NotificationProbability> presets)
    {
        m_NotificationPresetsByPriority = std::move(presets);
    }

    /// Reads "_Enabled", "_RegisterForPush", "_SetupDefinition" and "_NotificationPresetsByPriority".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;
    void PopulateDependencies(DependencySet& dependencies) override;
    void OnApplicationPause(bool paused) override;
    /// Cancels by id the notification of every preset of `mode`.
    void CancelNotificationInMode(ScheduleModes mode);

private:
    bool m_Enabled = true;
    bool m_RegisterForPush = true;
    Engine::Ptr<ANotificationsImplementation> m_Implementation;
    Engine::Ptr<NotificationSetupDefinition> m_SetupDefinition;
    std::vector<NotificationProbability> m_NotificationPresetsByPriority;
    Engine::Ptr<ReceivedNotificationInfo> _clickedNotification;
    std::vector<Engine::Ptr<ReceivedNotificationInfo>> _receivedNotifications;
};

} // namespace Vesk::Notifications
