#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"

namespace Vesk::External::Singular
{

/// The build step's settings of the attribution SDK; the running game never reads them.
class SingularSettings : public Engine::ScriptableObject
{
public:
    static constexpr const char* SETTINGS_FOLDER_NAME = "Settings";
    static constexpr const char* RESOURCES_PATH = "Assets/Settings";
    static constexpr const char* SETTINGS_FILE_NAME = "SingularSettings";
    static const std::string SETTINGS_ASSET_PATH;

    /// Whether the Android build adapts the push-messaging activity.
    bool m_AdaptPushActivity = true;
    /// That activity's source file inside the Android plug-in folder.
    std::string m_ActivityPath;

    /// Reads "_AdaptPushActivity" and "_ActivityPath".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::External::Singular
