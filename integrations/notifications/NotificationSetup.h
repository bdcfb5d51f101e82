#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/time/UTimeSpan.h"
#include "integrations/api/ALocalNotificationPreset.h"

namespace Vesk::Notifications
{

/// One entry of the priority list: a preset, its chance to be left out of a pass and its least distance in time
/// from the notifications scheduled before it.
struct NotificationProbability
{
    NotificationProbability() = default;
    explicit NotificationProbability(Engine::Ptr<ALocalNotificationPreset> preset) : m_Notification(std::move(preset))
    {
    }

    Engine::Ptr<ALocalNotificationPreset> m_Notification;
    DataStructures::UTimeSpan m_MinTimeFromOtherNotifications;
    float m_ChanceToSkip = 0.0f;
    /// The older authored form of m_MinTimeFromOtherNotifications, moved there once read.
    int32_t m_MinSecondsFromOtherNotifications = 0;

    /// Equal presets.
    friend bool operator==(const NotificationProbability& left, const NotificationProbability& right)
    {
        return left.m_Notification == right.m_Notification;
    }
    std::size_t Hash() const
    {
        return m_Notification ? std::hash<const ALocalNotificationPreset*>{}(m_Notification.get()) : 0;
    }

    /// Reads "_Notification" (a reference), "_MinTimeFromOtherNotifications", "_ChanceToSkip" (0 to 1) and the
    /// older "_MinSecondsFromOtherNotifications".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

/// The authored priority list, highest first.
class NotificationSetupDefinition : public Engine::ScriptableObject
{
public:
    const std::vector<NotificationProbability>& Presets() const { return m_Presets; }
    void SetPresets(std::vector<NotificationProbability> presets) { m_Presets = std::move(presets); }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<NotificationProbability> m_Presets;
};

/// A notification the platform reported: tapped, or arrived while the game ran.
class ReceivedNotificationInfo final : public Engine::Object
{
public:
    ReceivedNotificationInfo(std::string title, std::string text, std::string notificationProfile, std::string uniqueID,
                             std::string userData)
        : _title(std::move(title)), _text(std::move(text)), _profile(std::move(notificationProfile)),
          _uniqueID(std::move(uniqueID)), _userData(std::move(userData))
    {
    }
    const std::string& Title() const { return _title; }
    const std::string& Text() const { return _text; }
    const std::string& NotificationProfile() const { return _profile; }
    /// The notification's id as decimal text.
    const std::string& UniqueID() const { return _uniqueID; }
    /// The preset's custom data, encoded as query pairs.
    const std::string& UserData() const { return _userData; }

private:
    std::string _title;
    std::string _text;
    std::string _profile;
    std::string _uniqueID;
    std::string _userData;
};

} // namespace Vesk::Notifications
