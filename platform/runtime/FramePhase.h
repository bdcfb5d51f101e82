#pragma once

#include <cstdint>

namespace Engine
{

/// Points in the frame where later subsystems plug in their work (see Runtime for the full order).
enum class FramePhase : uint8_t
{
    /// Once per fixed step, before Starts (physics).
    FixedUpdate = 0,
    /// After the components' Updates, before resumed waits.
    Update = 1,
    /// After resumed waits and routines, before LateUpdates (tweens).
    Tweens = 2,
    /// After the components' LateUpdates.
    LateUpdate = 3,
    /// Drawing, after LateUpdate hooks.
    Render = 4,
    /// After end-of-frame waits, before deferred destruction.
    EndOfFrame = 5,
    /// After the LateUpdate hooks, before the Render hooks (the UI's canvas update: layouts and meshes).
    Canvases = 6,
};

/// Number of FramePhase values.
inline constexpr int FramePhaseCount = 7;

/// Identifies an added phase hook, for RemovePhaseHook. Default-made handles identify none.
struct PhaseHookHandle
{
    /// The phase the hook runs in.
    FramePhase phase = FramePhase::Update;
    /// Unique id of the hook (0 for none).
    int64_t id = 0;
    /// True when this names a hook (added at some point).
    bool IsValid() const { return id != 0; }
};

} // namespace Engine
