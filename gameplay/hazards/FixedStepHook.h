#pragma once

#include <functional>

#include "platform/runtime/FramePhase.h"

namespace Cogfront
{

/// A callback run at every fixed step of the current frame loop while it is added: the physics-step work of the
/// battlefield's scene components (added when they are enabled, removed when they are disabled or destroyed).
class FixedStepHook
{
public:
    FixedStepHook() = default;
    FixedStepHook(const FixedStepHook&) = delete;
    FixedStepHook& operator=(const FixedStepHook&) = delete;
    ~FixedStepHook() { Remove(); }

    /// Runs `step` with the fixed step's duration from the next fixed step on; nothing without a frame loop or
    /// when a callback is added already.
    void Add(std::function<void(float stepDuration)> step);
    void Remove();
    bool IsAdded() const { return _handle.IsValid(); }

private:
    Engine::PhaseHookHandle _handle;
};

} // namespace Cogfront
