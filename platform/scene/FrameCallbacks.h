#pragma once

// Which per-frame callbacks a behaviour's class overrides, so the frame loop calls only those.

#include <cstdint>

namespace Engine
{

class MonoBehaviour;

namespace Detail
{

/// Per-frame callbacks a behaviour's class overrides (bit flags).
enum class FrameCallbacks : uint8_t
{
    None = 0,
    Update = 1,
    LateUpdate = 2,
    All = Update | LateUpdate,
};

/// True when `callbacks` holds `flag`.
constexpr bool HasFrameCallback(FrameCallbacks callbacks, FrameCallbacks flag)
{
    return (static_cast<uint8_t>(callbacks) & static_cast<uint8_t>(flag)) != 0;
}

/// Records on `behaviour` which frame callbacks its class T overrides. GameObject::AddComponent<T>
/// calls it before the behaviour is enabled; behaviours made elsewhere keep FrameCallbacks::All.
/// Defined in MonoBehaviour.h.
template <class T> void NoteFrameCallbacks(T& behaviour);

} // namespace Detail

} // namespace Engine
