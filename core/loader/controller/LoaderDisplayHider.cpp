/*
 * Moves the loading panel between a shown and a hidden position and fades its canvas group to
 * match. Each visibility change passes through SetVisible, which drops the running animation,
 * records the new state and then either sets the end values at once or starts a sequence holding
 * the slide and the fade. The positions, durations and eases come from ReadFields, and Start uses
 * the immediate path to put the panel in its shown state.
 */
#include "core/loader/controller/LoaderDisplayHider.h"

#include "core/loader/controller/AnchoredPositionTween.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/UiTweens.h"

namespace Vesk::Loader
{

void LoaderDisplayHider::SetVisible(bool state, bool immediate)
{
    // An immediate request passes even when the state is unchanged. Start relies on this: _visible
    // begins as true, so its call would otherwise return here without placing the panel.
    if (state == _visible && !immediate)
        return;
    KillTween();
    _visible = state;

    Engine::Vector2 targetPosition = state ? m_ActivePosition : m_DisabledPosition;
    float targetAlpha = state ? 1.0f : 0.0f;
    float duration = state ? m_ShowDuration : m_HideDuration;
    Engine::Ease ease = state ? m_ShowEase : m_HideEase;

    Engine::Ptr<Engine::CanvasGroup> group = RootCanvasGroup();
    if (!Engine::IsAlive(group))
        return;
    // A missing panel only skips the move: the fade still applies.
    Engine::Ptr<Engine::RectTransform> root = Root();
    bool hasRoot = Engine::IsAlive(root);

    if (immediate)
    {
        if (hasRoot)
            root->SetAnchoredPosition(targetPosition);
        group->SetAlpha(targetAlpha);
        return;
    }

    Engine::Ptr<Engine::Sequence> sequence = Engine::Tweens::NewSequence();
    if (hasRoot)
        sequence->Insert(0.0f, Detail::DOAnchorPos(root, targetPosition, duration));
    // Starts together with the slide but gets half its time: with a duration of 1, the fade is
    // given 0.5 seconds and the slide 1.
    sequence->Insert(0.0f, Engine::Tweens::DOFade(group, targetAlpha, duration * 0.5f));
    sequence->SetEase(ease);
    _panelVisibilityTween = sequence;
}

void LoaderDisplayHider::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_ActivePosition", m_ActivePosition);
    context.Read(fields, "_ShowDuration", m_ShowDuration);
    context.Read(fields, "_ShowEase", m_ShowEase);
    context.Read(fields, "_DisabledPosition", m_DisabledPosition);
    context.Read(fields, "_HideDuration", m_HideDuration);
    context.Read(fields, "_HideEase", m_HideEase);
}

void LoaderDisplayHider::Start() { SetVisible(true, true); }

void LoaderDisplayHider::OnDestroy()
{
    KillTween();
    AService<LoaderDisplayHider>::OnDestroy();
}

void LoaderDisplayHider::KillTween()
{
    if (!_panelVisibilityTween)
        return;
    _panelVisibilityTween->Kill(false);
    _panelVisibilityTween.reset();
}

} // namespace Vesk::Loader
