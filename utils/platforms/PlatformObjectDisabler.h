#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Utils
{

/// Switches its scene object off on the platforms it is told to: on Android when "_DisableInAndroid" or
/// "_DisableInRelease" is set, on iOS when "_DisableInIos" or "_DisableInRelease" is, on the web when
/// "_DisableInWebGL" or "_DisableInRelease" is; there it sets the object active otherwise. Desktop players are
/// development targets: nothing is switched there. Checked when it starts and whenever it is enabled.
class PlatformObjectDisabler : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// Whether the object is to be off on the running platform.
    bool IsDisabledOnCurrentPlatform() const;

    /// Sets the four switches (what the authored fields hold).
    void SetSwitches(bool disableInIos, bool disableInAndroid, bool disableInWebGL, bool disableInRelease);

    /// Reads "_DisableInIos", "_DisableInAndroid", "_DisableInWebGL" and "_DisableInRelease".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Start() override { Apply(); }
    void OnEnable() override { Apply(); }

private:
    void Apply();

    bool m_DisableInIos = false;
    bool m_DisableInAndroid = false;
    bool m_DisableInWebGL = false;
    bool m_DisableInRelease = false;
};

} // namespace Vesk::Utils
