#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Color.h"
#include "utils/fields/ToggleableField.h"

namespace Vesk::Notifications::MobileNotifications
{

/// An Android channel's importance, as the platform numbers it.
enum class NotificationImportance : int32_t
{
    None = 0,
    Low = 2,
    Default = 3,
    High = 4,
};

/// An authored Android channel: its id, texts, importance, icons and colour.
struct NotificationChannelPreset
{
    std::string m_ID;
    std::string m_AndroidChannelName;
    std::string m_AndroidChannelDescription;
    NotificationImportance m_Importance = NotificationImportance::Default;
    std::string m_AndroidSmallIcon;
    std::string m_AndroidLargeIcon;
    std::string m_AndroidIcon5Plus;
    /// The colour, applied only while switched on; none: off.
    Engine::Ptr<Utils::ToggleableField<Engine::Color>> m_Color;

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

/// The authored channels.
class NotificationSettings : public Engine::ScriptableObject
{
public:
    const std::vector<NotificationChannelPreset>& Presets() const { return m_Presets; }
    void SetPresets(std::vector<NotificationChannelPreset> presets) { m_Presets = std::move(presets); }
    /// The first preset of that id, ignoring case; for a default id, the first default preset.
    bool TryGetPresetByChannelId(const std::string& channelID, const NotificationChannelPreset*& preset) const;
    /// Empty or exactly "default".
    static bool IsDefault(const std::string& channelID) { return channelID.empty() || channelID == "default"; }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<NotificationChannelPreset> m_Presets;
};

} // namespace Vesk::Notifications::MobileNotifications
