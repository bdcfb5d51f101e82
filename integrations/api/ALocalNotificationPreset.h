#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_set>

#include "integrations/api/ScheduleSetup.h"
#include "platform/assets/ScriptableObject.h"
#include "utils/collections/SerializableDictionary.h"

namespace Vesk::Notifications
{

/// An authored local notification: its id on the device, when it is scheduled, its channel and the data a tap
/// carries back into the game. Subclasses decide when it fires.
class ALocalNotificationPreset : public Engine::ScriptableObject
{
public:
    using CustomData = std::map<std::string, std::string>;
    using DependencySet = std::unordered_set<std::type_index>;

    int32_t UniqueID() const { return m_UniqueID; }
    void SetUniqueID(int32_t id) { m_UniqueID = id; }
    ScheduleModes ScheduleMode() const { return m_ScheduleMode; }
    void SetScheduleMode(ScheduleModes mode) { m_ScheduleMode = mode; }
    const std::string& NotificationProfile() const { return m_NotificationProfile; }
    void SetNotificationProfile(std::string profile) { m_NotificationProfile = std::move(profile); }
    const std::string& TrackingID() const { return m_TrackingID; }
    Utils::SerializableDictionary<std::string, std::string>& CustomDataPairs() { return m_CustomData; }

    /// Fills `customData` and answers when to fire; none: not scheduled. Here: the custom data, no schedule.
    virtual std::optional<ScheduleSetup> OnRescheduleRequest(CustomData& customData)
    {
        for (const auto& [key, value] : m_CustomData)
            customData[key] = value;
        return std::nullopt;
    }
    /// Adds the services the preset needs; none here.
    virtual void PopulateDependencies(DependencySet& dependencies) { static_cast<void>(dependencies); }
    virtual std::string GetLocalizedTitleString() = 0;
    virtual std::string GetLocalizedTextString() = 0;

    /// Reads "_UniqueID", "_ScheduleMode", "_NotificationProfile", "_TrackingID" and "_CustomData".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        context.Read(fields, "_UniqueID", m_UniqueID);
        context.Read(fields, "_ScheduleMode", m_ScheduleMode);
        context.Read(fields, "_NotificationProfile", m_NotificationProfile);
        context.Read(fields, "_TrackingID", m_TrackingID);
        context.ReadObject(fields, "_CustomData",
                           [this, &context](const Engine::Json& object) { m_CustomData.ReadFields(object, context); });
    }

protected:
    int32_t m_UniqueID = 0;
    ScheduleModes m_ScheduleMode = ScheduleModes::OnSwitchToBackground;
    std::string m_NotificationProfile;
    std::string m_TrackingID;
    Utils::SerializableDictionary<std::string, std::string> m_CustomData;
};

} // namespace Vesk::Notifications
