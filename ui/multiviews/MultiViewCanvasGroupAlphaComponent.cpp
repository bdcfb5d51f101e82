/*
 * Fades a canvas group to 1 when shown and to 0 when hidden, and switches its interaction flags,
 * and on request its object, along with it. A change that passes BeginChange either settles at
 * once or starts a tween. The timing for that direction decides whether the flags switch as the
 * tween starts or when it ends.
 */
#include "ui/multiviews/MultiViewCanvasGroupAlphaComponent.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/UiTweens.h"

namespace Vesk::UI::MultiViews
{

void MultiViewCanvasGroupAlphaComponent::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AMultiViewTweenComponent::ReadFields(fields, context);
    context.Read(fields, "_InteractableWhenActive", m_InteractableWhenActive);
    context.Read(fields, "_BlocksRaycastsWhenActive", m_BlocksRaycastsWhenActive);
    context.Read(fields, "_DisableObjectWhenHidden", m_DisableObjectWhenHidden);
    context.Read(fields, "_FadeInInteractibilityStateTiming", m_FadeInTiming);
    context.Read(fields, "_FadeOutInteractibilityStateTiming", m_FadeOutTiming);
}

// Remembers a failed lookup too, so a group added after the first call is not noticed.
const Engine::Ptr<Engine::CanvasGroup>& MultiViewCanvasGroupAlphaComponent::Group()
{
    if (!_lookedUp)
    {
        _canvasGroup = GetComponent<Engine::CanvasGroup>();
        _lookedUp = true;
    }
    return _canvasGroup;
}

void MultiViewCanvasGroupAlphaComponent::SetInteractability(bool state)
{
    if (const auto& group = Group(); Engine::IsAlive(group.get()))
    {
        group->SetInteractable(state && m_InteractableWhenActive);
        group->SetBlocksRaycasts(state && m_BlocksRaycastsWhenActive);
    }
    // With the default timings the object goes on as a fade-in starts and off only once a fade-out
    // ends, so it is active during both.
    if (m_DisableObjectWhenHidden)
        gameObject()->SetActive(state);
}

void MultiViewCanvasGroupAlphaComponent::OnSetViewState(bool visible, bool immediately)
{
    if (!BeginChange(visible, immediately))
        return;
    const auto& group = Group();
    const float target = visible ? 1.0f : 0.0f;
    // With no live group there is nothing to fade, so even a change that is not immediate settles
    // here.
    if (immediately || !Engine::IsAlive(group.get()))
    {
        if (Engine::IsAlive(group.get()))
            group->SetAlpha(target);
        SetInteractability(visible);
        return;
    }
    const TweenData& data = DataFor(visible);
    auto fade = Engine::Tweens::DOFade(group, target, data.m_Duration);
    data.ApplyTweenModifiers(*fade);
    const auto timing = visible ? m_FadeInTiming : m_FadeOutTiming;
    if (timing == InteractibilityStateTiming::OnFadeStart)
        SetInteractability(visible);
    else
    {
        // Weak, so that the callbacks stored in the tween do not own the component.
        const Engine::Weak<MultiViewCanvasGroupAlphaComponent> self = SharedAs<MultiViewCanvasGroupAlphaComponent>();
        // A fade killed early still leaves the group in its new state.
        const auto settle = [self, visible] {
            if (const auto component = self.lock(); Engine::IsAlive(component.get()))
                component->SetInteractability(visible);
        };
        fade->OnComplete(settle);
        fade->OnKill(settle);
    }
    _tween = fade;
}

} // namespace Vesk::UI::MultiViews
