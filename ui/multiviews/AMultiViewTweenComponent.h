#pragma once

#include "platform/tween/Tween.h"
#include "ui/multiviews/AMultiViewStateComponent.h"
#include "ui/tweens/EaseBundle.h"

namespace Vesk::UI::MultiViews
{

/// The timing of one direction of a multi-view tween.
struct TweenData
{
    float m_Delay = 0.0f;
    float m_Duration = 1.0f;
    /// "_EaseType", "_Ease" and "_Curve".
    Tweens::EaseBundle m_Ease{Engine::Ease::InOutQuad};

    /// Sets the delay, then the ease function or the curve (an unknown ease type is out of range).
    void ApplyTweenModifiers(Engine::Tween& tween) const;
    /// Reads "_Delay", "_Duration", "_EaseType", "_Ease" and "_Curve".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

/// A multi-view member that tweens into its visible or hidden look.
class AMultiViewTweenComponent : public AMultiViewStateComponent
{
public:
    TweenData& ShowTweenData() { return m_ShowTweenData; }
    TweenData& HideTweenData() { return m_HideTweenData; }
    /// The running tween, or null.
    const Engine::Ptr<Engine::Tween>& Tween() const { return _tween; }

    /// Reads "_ShowTweenData" and "_HideTweenData"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// The data of the direction the component turns to.
    const TweenData& DataFor(bool visible) const { return visible ? m_ShowTweenData : m_HideTweenData; }
    /// Records the visibility; false for a repeat that is not immediate, else kills the running tween and answers true.
    bool BeginChange(bool visible, bool immediately);
    /// Kills the running tween where it is.
    void KillTween();
    void OnDestroy() override;

    Engine::Ptr<Engine::Tween> _tween;

private:
    TweenData m_ShowTweenData;
    TweenData m_HideTweenData;
};

} // namespace Vesk::UI::MultiViews
