/*
 * Keeps one shared pointer state that the Simulate functions write and the queries read.
 * SimulateTouchBegin adds a touch, moves and lifts change it in place, and EndFrame erases it once
 * lifted, so readers have the rest of the frame to see the lift. The state has no lock, so its
 * callers must not run at the same time.
 */
#include "platform/input/Input.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Engine::Input
{

namespace
{
struct InputState
{
    std::vector<Touch> touches;
    Vector2 mouse;
    bool buttons[3] = {false, false, false};
};

InputState& State()
{
    static InputState state;
    return state;
}

// Skips lifted entries, so a finger can go down again in the frame it was lifted and then has two
// entries with one id. The pointer leads into the vector: adding or erasing a touch may invalidate
// it.
Touch* FindDown(int fingerId)
{
    for (Touch& touch : State().touches)
        if (touch.fingerId == fingerId && touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled)
            return &touch;
    return nullptr;
}
} // namespace

int touchCount() { return static_cast<int>(State().touches.size()); }

Touch GetTouch(int index)
{
    if (index < 0 || index >= touchCount())
        throw ArgumentOutOfRangeException("Touch index " + std::to_string(index) + " is outside the " +
                                              std::to_string(touchCount()) + " touches",
                                          "index");
    return State().touches[static_cast<size_t>(index)];
}

bool GetMouseButton(int button) { return button >= 0 && button < 3 && State().buttons[button]; }

Vector3 mousePosition() { return Vector3(State().mouse.x, State().mouse.y, 0.0f); }

void SimulateMousePosition(Vector2 position) { State().mouse = position; }

void SimulateMouseButton(int button, bool down)
{
    if (button < 0 || button >= 3)
    {
        ENGINE_LOGF_ERROR("[Input] There is no mouse button {} (0 to 2)", button);
        return;
    }
    State().buttons[button] = down;
}

void SimulateTouchBegin(int fingerId, Vector2 position)
{
    if (FindDown(fingerId) != nullptr)
    {
        ENGINE_LOGF_ERROR("[Input] Finger {} is already down", fingerId);
        return;
    }
    State().touches.push_back(Touch{fingerId, position, Vector2::zero(), TouchPhase::Began, 1});
}

void SimulateTouchMove(int fingerId, Vector2 position)
{
    Touch* touch = FindDown(fingerId);
    if (touch == nullptr)
    {
        ENGINE_LOGF_ERROR("[Input] Finger {} is not down", fingerId);
        return;
    }
    // Must run before the position is overwritten. Moves within a frame add up: from x 10 to 12 to
    // 15 gives 2 + 3 = 5.
    touch->deltaPosition = touch->deltaPosition + (position - touch->position);
    touch->position = position;
    // A touch that moves in its first frame stays Began, or readers would miss its start.
    if (touch->phase != TouchPhase::Began)
        touch->phase = TouchPhase::Moved;
}

void SimulateTouchEnd(int fingerId)
{
    Touch* touch = FindDown(fingerId);
    if (touch == nullptr)
    {
        ENGINE_LOGF_ERROR("[Input] Finger {} is not down", fingerId);
        return;
    }
    touch->phase = TouchPhase::Ended;
}

void EndFrame()
{
    std::vector<Touch>& touches = State().touches;
    // Erasing comes first, as the loop below would turn lifted touches Stationary and keep them.
    std::erase_if(touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches)
    {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero();
    }
}

PhaseHookHandle AttachToRuntime(Runtime& runtime)
{
    return runtime.AddPhaseHook(FramePhase::EndOfFrame, [] { EndFrame(); });
}

void ResetForTests() { State() = InputState(); }

} // namespace Engine::Input
