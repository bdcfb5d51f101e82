#pragma once

#include "data/globaldata/AGlobalDataObject.h"

namespace Cogfront
{

/// The one switch behind which every developer tool of the game exists (cheat buttons, testers, speed-ups): an
/// asset of global data, where the game reads its settings. Off without the asset, and always off in a release build
/// of the game (configured with COGFRONT_RELEASE_BUILD), whatever the asset says.
class DeveloperSettings : public Vesk::Data::AGlobalDataObject<DeveloperSettings>
{
public:
    /// Whether the developer tools are on ("_DeveloperTools", default off).
    bool m_DeveloperTools = false;

    /// True in a release build of the game.
    static constexpr bool IsReleaseBuild()
    {
#ifdef COGFRONT_RELEASE_BUILD
        return true;
#else
        return false;
#endif
    }
    /// Whether the developer tools exist: never in a release build, else the switch of the global data's settings.
    static bool DeveloperToolsEnabled();

    /// Reads "_DeveloperTools".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
