#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_set>

#include "data/time/UDateTime.h"
#include "data/time/UTimeSpan.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/json/Json.h"
#include "platform/object/EnumRange.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/localization/LocalizedStringJson.h"

namespace Vesk::Notifications
{

/// When the notification service schedules a preset.
enum class ScheduleModes : int32_t
{
    DoNotSchedule = 0,
    OnGameStart = 1,
    OnSwitchToBackground = 2,
};

/// How a schedule fires.
enum class ScheduleTypes : int32_t
{
    /// Once, a time span after scheduling.
    SingleAfterTime = 0,
    /// Once, at a local date and time.
    SingleByDateTime = 1,
};

/// When one notification fires.
class ScheduleSetup
{
public:
    ScheduleSetup() = default;
    /// Once after `afterTime`.
    explicit ScheduleSetup(Engine::TimeSpan afterTime)
        : _type(ScheduleTypes::SingleAfterTime), _firstTriggerAfterTime(afterTime)
    {
    }
    /// Once at the local `firstTrigger`.
    explicit ScheduleSetup(Engine::DateTime firstTrigger)
        : _type(ScheduleTypes::SingleByDateTime), _firstTrigger(firstTrigger)
    {
    }

    ScheduleTypes Type() const { return _type; }
    Engine::TimeSpan FirstTriggerAfterTime() const { return _firstTriggerAfterTime.Value(); }
    Engine::DateTime FirstTrigger() const { return _firstTrigger.Value(); }

private:
    ScheduleTypes _type = ScheduleTypes::SingleAfterTime;
    DataStructures::UTimeSpan _firstTriggerAfterTime;
    DataStructures::UDateTime _firstTrigger;
};

/// An authored local notification; the notification service asks it for its schedule whenever it reschedules.
class ALocalNotificationPreset : public Engine::ScriptableObject
{
public:
    using CustomData = std::map<std::string, std::string>;
    using DependencySet = std::unordered_set<std::type_index>;

    int32_t UniqueID() const { return m_UniqueID; }
    ScheduleModes ScheduleMode() const { return m_ScheduleMode; }
    const std::string& NotificationProfile() const { return m_NotificationProfile; }
    const std::string& TrackingID() const { return m_TrackingID; }
    const CustomData& AuthoredCustomData() const { return m_CustomData; }
    void SetAuthoredCustomData(CustomData data) { m_CustomData = std::move(data); }

    /// Copies the authored custom data into `customData`; no schedule here.
    virtual std::optional<ScheduleSetup> OnRescheduleRequest(CustomData& customData)
    {
        for (const auto& [key, value] : m_CustomData)
            customData[key] = value;
        return std::nullopt;
    }
    /// Nothing here.
    virtual void PopulateDependencies(DependencySet& dependencies) { static_cast<void>(dependencies); }
    virtual std::string GetLocalizedTitleString() const = 0;
    virtual std::string GetLocalizedTextString() const = 0;

    /// Reads "_UniqueID", "_ScheduleMode", "_NotificationProfile", "_TrackingID" and "_CustomData" (an object of
    /// texts; an entry that is no text is reported and left out).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        Engine::ScriptableObject::ReadFields(fields, context);
        context.Read(fields, "_UniqueID", m_UniqueID);
        context.Read(fields, "_ScheduleMode", m_ScheduleMode);
        context.Read(fields, "_NotificationProfile", m_NotificationProfile);
        context.Read(fields, "_TrackingID", m_TrackingID);
        context.ReadObject(fields, "_CustomData", [this, &context](const Engine::Json& data) {
            CustomData read;
            for (const auto& item : data.items())
            {
                std::string text;
                if (context.Read(data, item.key(), text))
                    read[item.key()] = std::move(text);
            }
            m_CustomData = std::move(read);
        });
    }

private:
    int32_t m_UniqueID = 0;
    ScheduleModes m_ScheduleMode = ScheduleModes::OnSwitchToBackground;
    std::string m_NotificationProfile;
    std::string m_TrackingID;
    CustomData m_CustomData;
};

/// A notification with a localized title and text ("_TitleTerm", "_TextTerm"); it schedules nothing by itself.
class LocalNotificationPreset : public ALocalNotificationPreset
{
public:
    std::string GetLocalizedTitleString() const override
    {
        return m_TitleTerm ? m_TitleTerm->ToString() : std::string();
    }
    std::string GetLocalizedTextString() const override { return m_TextTerm ? m_TextTerm->ToString() : std::string(); }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ALocalNotificationPreset::ReadFields(fields, context);
        Localization::LocalizedStringJson::Read(fields, "_TitleTerm", context, m_TitleTerm);
        Localization::LocalizedStringJson::Read(fields, "_TextTerm", context, m_TextTerm);
    }

private:
    Engine::Ptr<Localization::LocalizedString> m_TitleTerm;
    Engine::Ptr<Localization::LocalizedString> m_TextTerm;
};

} // namespace Vesk::Notifications

template <> struct Engine::EnumRange<Vesk::Notifications::ScheduleModes>
{
    static constexpr auto First = Vesk::Notifications::ScheduleModes::DoNotSchedule,
                          Last = Vesk::Notifications::ScheduleModes::OnSwitchToBackground;
};
template <> struct Engine::EnumRange<Vesk::Notifications::ScheduleTypes>
{
    static constexpr auto First = Vesk::Notifications::ScheduleTypes::SingleAfterTime,
                          Last = Vesk::Notifications::ScheduleTypes::SingleByDateTime;
};
