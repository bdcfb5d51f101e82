#pragma once

#include "gameplay/utils/camera/TileScrollController.h"
#include "ui/tweens/actions/ATweenObjectAction.h"

namespace Cogfront
{

/// Tweens the speed of a tile strip from its current value to `_EndValue`.
class TileScrollSpeedTweenAction final
    : public Vesk::Tweens::TweenObjectAction<TileScrollSpeedTweenAction, TileScrollController>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<TileScrollController>& target) override;
    /// The base action's fields, then "_EndValue".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
