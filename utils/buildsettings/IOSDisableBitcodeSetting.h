#pragma once

#include <string_view>

#include "platform/assets/ScriptableObject.h"

namespace Vesk::Utils
{

/// Build setting for iOS players: whether the exported project is built without bitcode. Read by the build
/// pipeline only, never by the running game.
class IOSDisableBitcodeSetting : public Engine::ScriptableObject
{
public:
    /// Where the setting's asset lives in the project.
    static constexpr std::string_view SettingAssetPath = "Assets/Settings/IOSDisableBitcodeSetting.asset";

    /// Whether bitcode is switched off ("_DisableBitcode"; on by default).
    bool DisableBitcode() const { return m_DisableBitcode; }

    /// Reads "_DisableBitcode".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    bool m_DisableBitcode = true;
};

} // namespace Vesk::Utils
