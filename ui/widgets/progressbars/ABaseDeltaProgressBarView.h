#pragma once

#include "platform/math/Color.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::CustomUI
{

/// The two fills of a delta bar: the main fill and the delta fill, which shows the part gained or lost.
class ABaseDeltaProgressBarView : public Engine::MonoBehaviour
{
public:
    enum class BarMode
    {
        Increasing = 0,
        Decreasing = 1,
    };

    virtual void SetMainFill(float fill) = 0;
    virtual float GetMainFill() const = 0;
    virtual void SetMainFillColor(Engine::Color color) = 0;
    virtual void SetDeltaFill(float fill) = 0;
    virtual float GetDeltaFill() const = 0;
    virtual void SetDeltaFillColor(Engine::Color color) = 0;

    /// Readies a change from `currentFill` to `targetFill`: on a gain the delta fill stands at the target and the
    /// main fill at the current value; on a loss the main fill stands at the target and the delta fill at the
    /// current value. No change counts as a gain.
    void Setup(float targetFill, float currentFill);
    /// Moves the fill that animates: the main fill on a gain, the delta fill on a loss.
    void SetDeltaProgress(float deltaProgress);

    float TargetFill() const { return _targetFill; }
    BarMode CurrentMode() const { return _currentMode; }

private:
    float _targetFill = 0.0f;
    BarMode _currentMode = BarMode::Increasing;
};

} // namespace Vesk::CustomUI
