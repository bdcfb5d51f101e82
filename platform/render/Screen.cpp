#include "platform/render/Screen.h"

#include <algorithm>

namespace Engine
{

namespace
{
struct ScreenState
{
    int width = 1080;
    int height = 1920;
    float dpi = 440.0f;
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& State()
{
    static ScreenState state;
    return state;
}
} // namespace

int Screen::width() { return State().width; }

int Screen::height() { return State().height; }

float Screen::dpi() { return State().dpi; }

Rect Screen::safeArea() { return State().safeArea; }

ScreenOrientation Screen::orientation() { return State().orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }

int Screen::sleepTimeout() { return State().sleepTimeout; }

void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }

void Screen::SetResolution(int width, int height)
{
    auto& state = State();
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
    state.safeArea = Rect(0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height));
}

void Screen::SetDpi(float dpi) { State().dpi = dpi; }

void Screen::SetSafeArea(Rect area) { State().safeArea = area; }

void Screen::ResetForTests() { State() = ScreenState(); }

} // namespace Engine
