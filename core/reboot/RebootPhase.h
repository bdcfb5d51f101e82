#pragma once

namespace Vesk::Core::GlobalManager::Reboot
{

/// Named positions of the soft reboot; lower numbers run first, order 0 (the default) after every phase.
enum class RebootPhase : int
{
    /// The screens are torn down.
    ScreensUnload = -1000,
    /// The root object's scene object is destroyed.
    GameInstanceDestroy = -200,
    /// The managers' scene is unloaded.
    ManagersUnload = -100,
    /// Saved variables are cleared.
    SaveDataClear = -50,
};

} // namespace Vesk::Core::GlobalManager::Reboot
