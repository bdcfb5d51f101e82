#pragma once

// The pointer and touch input of the headless player. Nothing reads a device: tests and the headless player set
// the state through the Simulate functions, the event system and game code read it through the queries. A
// simulated touch is Began in the frame it was put down, Moved in a frame it moved, Stationary otherwise, and
// Ended in the frame it was lifted; the end of each frame moves the phases on and drops lifted touches.

#include "platform/input/Touch.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/FramePhase.h"

namespace Engine
{

class Runtime;

namespace Input
{

/// Number of touches this frame (lifted ones included in the frame they were lifted).
int touchCount();
/// Touch `index` (0..touchCount-1); ArgumentOutOfRangeException otherwise.
Touch GetTouch(int index);
/// True while mouse button `button` (0 primary, 1 secondary, 2 middle) is held; false for other numbers.
bool GetMouseButton(int button);
/// The mouse position in screen pixels (z is 0).
Vector3 mousePosition();

/// Moves the mouse.
void SimulateMousePosition(Vector2 position);
/// Presses or releases mouse button 0, 1 or 2; another number is refused with an error.
void SimulateMouseButton(int button, bool down);
/// Puts finger `fingerId` down at `position`; refused with an error when that finger is already down.
void SimulateTouchBegin(int fingerId, Vector2 position);
/// Moves a finger that is down; refused with an error for a finger that is not.
void SimulateTouchMove(int fingerId, Vector2 position);
/// Lifts a finger (Ended this frame); refused with an error for a finger that is not down.
void SimulateTouchEnd(int fingerId);

/// Moves touch phases on for the next frame (the end-of-frame hook calls this).
void EndFrame();
/// Runs EndFrame at the end of every frame of `runtime`.
PhaseHookHandle AttachToRuntime(Runtime& runtime);
/// No touches, no buttons, the mouse at (0, 0) (tests).
void ResetForTests();

} // namespace Input

} // namespace Engine
