#include "core/loader/controller/AnchoredPositionTween.h"

namespace Vesk::Loader::Detail
{

Engine::Ptr<Engine::ValueTweener<Engine::Vector2>> DOAnchorPos(const Engine::Ptr<Engine::RectTransform>& rect,
                                                               Engine::Vector2 endValue, float duration)
{
    Engine::Weak<Engine::RectTransform> weakRect = rect;
    auto tween = Engine::Tweens::To<Engine::Vector2>(
        [weakRect]() {
            Engine::Ptr<Engine::RectTransform> target = weakRect.lock();
            return target ? target->anchoredPosition() : Engine::Vector2();
        },
        [weakRect](Engine::Vector2 value) {
            if (Engine::Ptr<Engine::RectTransform> target = weakRect.lock())
                target->SetAnchoredPosition(value);
        },
        endValue, duration);
    tween->SetTarget(rect);
    return tween;
}

} // namespace Vesk::Loader::Detail
