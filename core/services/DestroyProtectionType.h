#pragma once

namespace Vesk::Core
{

/// How a service manager survives scene loads (stored as an int in authored data).
enum class DestroyProtectionType : int
{
    /// Lives and dies with its scene.
    None = 0,
    /// Becomes a child of the root object and lives as long as it.
    MoveUnderGlobalManager = 1,
    /// Its scene object survives scene loads.
    DontDestroyOnLoad = 2,
};

} // namespace Vesk::Core
