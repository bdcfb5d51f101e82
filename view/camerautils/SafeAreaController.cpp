/*
 * Turns the safe area from pixels into anchor fractions of the screen. Update compares the live
 * screen with the values stored at the last fit and refits only on a difference.
 */
#include "view/camerautils/SafeAreaController.h"

#include <algorithm>

#include "platform/render/Screen.h"
#include "platform/scene/RectTransform.h"

namespace Vesk::CameraUtils
{

void SafeAreaController::ApplySafeArea()
{
    auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(transform());
    // Returns before anything is recorded, so Update keeps trying on later frames.
    if (!rect)
        return;
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    const Engine::Rect area = GetSafeArea();
    _appliedArea = area;
    _appliedWidth = width;
    _appliedHeight = height;
    // An area reaching past the screen (a bad override) is held to it.
    auto share = [](float value, int size) { return std::clamp(value / static_cast<float>(size), 0.0f, 1.0f); };
    // On a 1000 by 2000 screen, an area from y 100 to y 1900 gives vertical anchors 0.05 and 0.95.
    rect->SetAnchorMin({share(area.xMin(), width), share(area.yMin(), height)});
    rect->SetAnchorMax({share(area.xMax(), width), share(area.yMax(), height)});
    rect->SetOffsetMin({0.0f, 0.0f});
    // Zero offsets put the edges exactly on the anchors.
    rect->SetOffsetMax({0.0f, 0.0f});
}

Engine::Rect SafeAreaController::GetSafeArea() const { return Engine::Screen::safeArea(); }

void SafeAreaController::OnEnable() { ApplySafeArea(); }

void SafeAreaController::Update()
{
    const Engine::Rect area = GetSafeArea();
    if (Engine::Screen::width() != _appliedWidth || Engine::Screen::height() != _appliedHeight ||
        area.xMin() != _appliedArea.xMin() || area.yMin() != _appliedArea.yMin() ||
        area.width() != _appliedArea.width() || area.height() != _appliedArea.height())
        ApplySafeArea();
}

} // namespace Vesk::CameraUtils
