/*
 * Maps enable and disable onto the two play-mode hooks, and lets a soft reboot run the same pair
 * over the loaded assets.
 */
#include "core/definitions/EnhancedScriptableObject.h"

#include "core/reboot/DefinitionAssetReboot.h"
#include "platform/assets/AssetDatabase.h"

namespace Vesk::Core::Data
{

void EnhancedScriptableObject::OnEnable() { PlayModeStarted(); }

void EnhancedScriptableObject::OnDisable() { PlayModeEnded(); }

Engine::Task<void> EnhancedScriptableObject::OnReboot()
{
    // The hooks are called directly, so work that a subclass puts in its OnEnable or OnDisable
    // override is not repeated by a reboot.
    return GlobalManager::Reboot::RestartDefinitionAssets(
        Engine::AssetDatabase::Main().FindAssets<EnhancedScriptableObject>(),
        [](EnhancedScriptableObject& asset) { asset.PlayModeEnded(); },
        [](EnhancedScriptableObject& asset) { asset.PlayModeStarted(); });
}

} // namespace Vesk::Core::Data
