#pragma once

#include "platform/object/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/ValueTweener.h"

namespace Engine
{
class CanvasGroup;
}

namespace Vesk::ExtensionMethods::CanvasGroupExtensions
{

/// Stops the group's tweens (without completing them) and shows or hides it at once: alpha 1 or 0, interactable and
/// catching rays exactly when visible.
void SetVisible(const Engine::Ptr<Engine::CanvasGroup>& group, bool visible);
/// Stops the group's tweens, sets interactable and catching rays at once, then fades alpha to 1 or 0.
void SetVisible(const Engine::Ptr<Engine::CanvasGroup>& group, bool visible, float alphaFadeDuration,
                Engine::Ease alphaFadeEase = Engine::Ease::InOutCubic);
/// A fade of alpha to 1 or 0 that sets interactable and catching rays when it starts; other tweens go on.
Engine::Ptr<Engine::FloatTweener> DOVisible(const Engine::Ptr<Engine::CanvasGroup>& group, bool visible,
                                            float alphaFadeDuration,
                                            Engine::Ease alphaFadeEase = Engine::Ease::InOutCubic);

} // namespace Vesk::ExtensionMethods::CanvasGroupExtensions
