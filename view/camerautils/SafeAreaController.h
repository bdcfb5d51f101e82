#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::CameraUtils
{

/// Fits its rectangle to the safe area: its anchors span the safe area's share of the screen, with no offsets. It
/// fits again whenever the screen or the safe area changes.
class SafeAreaController : public Engine::MonoBehaviour
{
public:
    /// Fits the rectangle now (nothing without a UI rectangle).
    void ApplySafeArea();

protected:
    /// The safe area in screen pixels (origin bottom left); the device's own here.
    virtual Engine::Rect GetSafeArea() const;

    void OnEnable() override;
    void Update() override;

private:
    Engine::Rect _appliedArea;
    int _appliedWidth = 0;
    int _appliedHeight = 0;
};

} // namespace Vesk::CameraUtils
