#pragma once

#include <string_view>

#include "platform/assets/ScriptableObject.h"

namespace Vesk::Utils
{

/// Build setting for iOS players: whether the build hands the cloud diagnostics a stand-in token. Read by the
/// build pipeline only, never by the running game.
class CloudDiagnosticsUseFakeTokenSetting : public Engine::ScriptableObject
{
public:
    /// Where the setting's asset lives in the project.
    static constexpr std::string_view SettingAssetPath = "Assets/CloudDiagnosticsUseFakeTokenSetting.asset";

    /// Whether the stand-in token is used ("_Enabled"; on by default).
    bool Enabled() const { return m_Enabled; }

    /// Reads "_Enabled".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    bool m_Enabled = true;
};

} // namespace Vesk::Utils
