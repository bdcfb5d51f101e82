#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"

namespace Vesk::Loader::Detail
{

/// Moves the rectangle's anchored position from its current value to `endValue` over `duration` seconds; linked
/// to the rectangle, so destroying it kills the tween.
Engine::Ptr<Engine::ValueTweener<Engine::Vector2>> DOAnchorPos(const Engine::Ptr<Engine::RectTransform>& rect,
                                                               Engine::Vector2 endValue, float duration);

} // namespace Vesk::Loader::Detail
