#include "gameplay/claimwindow/RewardSummaryRevealController.h"

#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "ui/tweens/TweenAnimationController.h"

namespace Cogfront
{

void RewardSummaryRevealController::Awake()
{
    if (m_SkipEffectWholeScreenButton)
    {
        m_SkipEffectWholeScreenButton->onClick().AddListener(
            Engine::Signal<>::Callback::Bind(this, &RewardSummaryRevealController::TrySkipRevealEffect));
        SetSkipButtonRaycastEnabled(false);
    }
}

void RewardSummaryRevealController::OnDestroy()
{
    if (_tweener)
        _tweener->Kill();
    if (Engine::IsAlive(m_SkipEffectWholeScreenButton))
        m_SkipEffectWholeScreenButton->onClick().RemoveListener(
            Engine::Signal<>::Callback::Bind(this, &RewardSummaryRevealController::TrySkipRevealEffect));
}

void RewardSummaryRevealController::SetSkipButtonRaycastEnabled(bool active)
{
    if (!Engine::IsAlive(m_SkipEffectWholeScreenButton))
        return;
    m_SkipEffectWholeScreenButton->SetInteractable(active);
    if (const auto graphic = m_SkipEffectWholeScreenButton->targetGraphic())
        graphic->SetRaycastTarget(active);
}

void RewardSummaryRevealController::PlayRevealEffect(bool showAllAtOnce)
{
    if (_tweener)
        _tweener->Kill();
    const auto sequence = Engine::Tweens::NewSequence();
    _tweener = sequence;
    const int count = Engine::IsAlive(m_EffectRoot) ? m_EffectRoot->childCount() : 0;
    SetSkipButtonRaycastEnabled(count >= m_MinCountForSkipEnabled);
    if (showAllAtOnce)
    {
        if (Engine::IsAlive(m_ShowAllAnimation))
            if (const auto tween = m_ShowAllAnimation->Play())
                sequence->Insert(0.0f, tween);
    }
    else
    {
        sequence->AppendInterval(m_StartDelay);
        for (int i = 0; i < count; ++i)
        {
            const auto child = m_EffectRoot->GetChild(i);
            child->SetLocalScale(Engine::Vector3::zero());
            auto grow = Engine::Tweens::DOScale(child, 1.0f, m_ItemScaleTime);
            grow->SetEase(m_ItemScaleEase);
            sequence->Insert(static_cast<float>(i) * m_ItemShowDelay, grow);
        }
    }
    // Only the running reveal reports its end: a killed earlier one was replaced above.
    const Engine::Weak<Engine::Sequence> weakSequence = sequence;
    const auto finished = [this, weakSequence] {
        if (_tweener == weakSequence.lock())
            OnEffectFinished();
    };
    sequence->OnComplete(finished);
    sequence->OnKill(finished);
}

void RewardSummaryRevealController::TrySkipRevealEffect()
{
    if (_tweener && _tweener->IsPlaying())
        SkipRevealEffect();
}

void RewardSummaryRevealController::SkipRevealEffect()
{
    SetSkipButtonRaycastEnabled(false);
    if (_tweener)
        _tweener->Complete();
    const auto sequence = Engine::Tweens::NewSequence();
    _tweener = sequence;
    const int count = Engine::IsAlive(m_EffectRoot) ? m_EffectRoot->childCount() : 0;
    for (int i = 0; i < count; ++i)
    {
        auto grow = Engine::Tweens::DOScale(m_EffectRoot->GetChild(i), 1.0f, m_ItemScaleTime);
        grow->SetEase(m_ItemScaleEase);
        sequence->Insert(0.0f, grow);
    }
}

void RewardSummaryRevealController::KillEffect()
{
    SetSkipButtonRaycastEnabled(false);
    if (_tweener)
        _tweener->Kill();
}

void RewardSummaryRevealController::OnEffectFinished()
{
    EffectCompletedSignal.Dispatch();
    SetSkipButtonRaycastEnabled(false);
}

} // namespace Cogfront
