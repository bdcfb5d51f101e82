#pragma once

// Which per-frame and contact callbacks a behaviour's class overrides, so the frame loop and the physics step call
// only those.

#include <cstdint>

namespace Engine
{

class MonoBehaviour;

namespace Detail
{

/// Per-frame and 2D contact callbacks a behaviour's class overrides (bit flags).
enum class FrameCallbacks : uint8_t
{
    None = 0,
    Update = 1,
    LateUpdate = 2,
    TriggerEnter2D = 4,
    TriggerStay2D = 8,
    TriggerExit2D = 16,
    CollisionEnter2D = 32,
    CollisionStay2D = 64,
    CollisionExit2D = 128,
    Contacts2D = TriggerEnter2D | TriggerStay2D | TriggerExit2D | CollisionEnter2D | CollisionStay2D | CollisionExit2D,
    All = Update | LateUpdate | Contacts2D,
};

/// True when `callbacks` holds `flag`.
constexpr bool HasFrameCallback(FrameCallbacks callbacks, FrameCallbacks flag)
{
    return (static_cast<uint8_t>(callbacks) & static_cast<uint8_t>(flag)) != 0;
}

/// Records on `behaviour` which frame and contact callbacks its class T overrides. GameObject::AddComponent<T>
/// calls it before the behaviour is enabled; behaviours made elsewhere keep FrameCallbacks::All.
/// Defined in MonoBehaviour.h.
template <class T> void NoteFrameCallbacks(T& behaviour);

} // namespace Detail

} // namespace Engine
