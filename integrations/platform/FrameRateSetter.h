#pragma once

#include <cstdint>

#include "platform/signals/Signal.h"

namespace Vesk::Utils::FrameRateSetting::FrameRateSetter
{

/// The preference key of the player's chosen frame rate.
inline constexpr const char* TargetFpsID = "TargetFPS";
/// What the key reads as while unset.
inline constexpr int32_t DefaultSaveValue = INT32_MIN;

/// Dispatched with the engine's target frame rate after each SetTargetFps.
Engine::Signal<int32_t>& OnTargetFpsChanged();

/// Sets the engine's target frame rate, keeps it under "TargetFPS" (saved at once) and dispatches the change.
void SetTargetFps(int32_t value);
/// The engine's target frame rate.
int32_t GetTargetFps();
/// Sets the engine's target frame rate, without keeping it, only while the player chose none.
void SetDefaultFrameRate(int32_t value);
/// The stored choice, or DefaultSaveValue when there is none.
int32_t GetDefaultSavedFPSValue();

/// Start-up hook, before the first scene: a stored choice above 0 becomes the engine's target frame rate.
void ApplySavedTargetFps();
/// Start-up hook: no listener of OnTargetFpsChanged survives a restart of the program's code.
void ClearListeners();

} // namespace Vesk::Utils::FrameRateSetting::FrameRateSetter
