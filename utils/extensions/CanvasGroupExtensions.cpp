/*
 * Shows and hides canvas groups, at once or by fading alpha, and keeps input handling in step with
 * visibility. Both SetVisible forms cut off running tweens and switch input immediately, whereas
 * DOVisible leaves other tweens alone, switches input when its fade starts and hands the tween to
 * the caller.
 */
#include "utils/extensions/CanvasGroupExtensions.h"

#include "platform/tween/ShortcutSupport.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"

namespace Vesk::ExtensionMethods::CanvasGroupExtensions
{

namespace
{

void SetInteraction(Engine::CanvasGroup& group, bool visible)
{
    group.SetInteractable(visible);
    group.SetBlocksRaycasts(visible);
}

} // namespace

void SetVisible(const Engine::Ptr<Engine::CanvasGroup>& group, bool visible)
{
    Engine::Tweens::Detail::Require(group, "group");
    // A fade still running would go on writing alpha over the value set below.
    Engine::TweenManager::Kill(group.get());
    SetInteraction(*group, visible);
    group->SetAlpha(visible ? 1.0f : 0.0f);
}

void SetVisible(const Engine::Ptr<Engine::CanvasGroup>& group, bool visible, float alphaFadeDuration,
                Engine::Ease alphaFadeEase)
{
    Engine::Tweens::Detail::Require(group, "group");
    Engine::TweenManager::Kill(group.get());
    SetInteraction(*group, visible);
    Engine::Tweens::DOFade(group, visible ? 1.0f : 0.0f, alphaFadeDuration)->SetEase(alphaFadeEase);
}

Engine::Ptr<Engine::FloatTweener> DOVisible(const Engine::Ptr<Engine::CanvasGroup>& group, bool visible,
                                            float alphaFadeDuration, Engine::Ease alphaFadeEase)
{
    Engine::Tweens::Detail::Require(group, "group");
    auto tween = Engine::Tweens::DOFade(group, visible ? 1.0f : 0.0f, alphaFadeDuration);
    tween->SetEase(alphaFadeEase);
    // The callback holds the group weakly so that it does not keep it in memory. The group may be
    // freed or destroyed before the tween starts, so both are checked there.
    Engine::Weak<Engine::CanvasGroup> weak = group;
    tween->OnStart([weak, visible] {
        if (auto alive = weak.lock(); Engine::IsAlive(alive))
            SetInteraction(*alive, visible);
    });
    return tween;
}

} // namespace Vesk::ExtensionMethods::CanvasGroupExtensions
