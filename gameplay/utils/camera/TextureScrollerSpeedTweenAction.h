#pragma once

#include "gameplay/utils/camera/TextureScroller.h"
#include "ui/tweens/actions/ATweenObjectAction.h"

namespace Cogfront
{

/// Tweens the speed of a texture scroller from its current value to `_EndValue`.
class TextureScrollerSpeedTweenAction final
    : public Vesk::Tweens::TweenObjectAction<TextureScrollerSpeedTweenAction, TextureScroller>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<TextureScroller>& target) override;
    /// The base action's fields, then "_EndValue".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
