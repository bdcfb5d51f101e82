/*
 * Passes its arguments unchanged to the platform's anchored-position tween and returns the
 * tweener, giving the loader's own code a local entry point.
 */
#include "core/loader/controller/AnchoredPositionTween.h"

#include "platform/tween/RectTransformTweens.h"

namespace Vesk::Loader::Detail
{

Engine::Ptr<Engine::ValueTweener<Engine::Vector2>> DOAnchorPos(const Engine::Ptr<Engine::RectTransform>& rect,
                                                               Engine::Vector2 endValue, float duration)
{
    return Engine::Tweens::DOAnchorPos(rect, endValue, duration);
}

} // namespace Vesk::Loader::Detail
