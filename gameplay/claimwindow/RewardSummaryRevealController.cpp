/*
 * Builds and controls the tween sequence that reveals the summary's items. PlayRevealEffect counts
 * the children of the effect root, so the items have to be there before it is called, and gives
 * each its own growth tween, whose start triggers the sound and a pooled RewardSummaryEffect. The
 * running sequence is kept in _tweener, which the skip, kill and destroy paths all act on. The end
 * of a reveal is passed on through EffectCompletedSignal, and the skip button is live only while a
 * large enough reveal runs.
 */
#include "gameplay/claimwindow/RewardSummaryRevealController.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/claimwindow/RewardSummaryEffect.h"
#include "gameplay/utils/pooling/PoolManager.h"
#include "gameplay/utils/pooling/PoolingRequirements.h"
#include "meta/api/SoundManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/Prefab.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "presentation/audio/SoundEffectPlayer.h"
#include "ui/tweens/TweenAnimationController.h"

namespace Cogfront
{

void RewardSummaryRevealController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_EffectTemplate", m_EffectTemplate);
    context.ReadNonNegative(fields, "_MinCountForSkipEnabled", m_MinCountForSkipEnabled);
    context.ReadNonNegative(fields, "_StartDelay", m_StartDelay);
    context.ReadNonNegative(fields, "_ItemShowDelay", m_ItemShowDelay);
    context.ReadNonNegative(fields, "_ItemScaleTime", m_ItemScaleTime);
    // Authored as a number: in ClaimWindowAuthoringTests 9 gives OutCubic.
    context.Read(fields, "_ItemScaleEase", m_ItemScaleEase);
    context.Read(fields, "_ItemShowSound", m_ItemShowSound);
}

void RewardSummaryRevealController::Awake()
{
    if (m_EffectTemplate)
    {
        // A fresh pool holding ten ready effects.
        PoolingRequirements requirements;
        // The name has to be the one that OnItemShown spawns from and RewardSummaryEffect returns
        // to, or the ten ready effects would go unused.
        const auto requirement = requirements.GetOrAddRequirement(RewardSummaryEffect::POOL_NAME, m_EffectTemplate);
        requirement->SetCount(requirement->Count() + 10);
        requirements.InitializePools();
    }
    if (m_SkipEffectWholeScreenButton)
    {
        m_SkipEffectWholeScreenButton->onClick().AddListener(
            Engine::Signal<>::Callback::Bind(this, &RewardSummaryRevealController::TrySkipRevealEffect));
        // The button covers the whole screen, so it stays off until a reveal with enough items
        // turns it on.
        SetSkipButtonRaycastEnabled(false);
    }
}

void RewardSummaryRevealController::OnDestroy()
{
    // The sequence's callbacks capture this as a plain pointer, so it must not run on after the
    // controller is gone.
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
    // Both switches are needed: a button that is not interactable still catches taps while its
    // graphic is a raycast target, and would block the buttons beneath it.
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
    // With the default threshold of 3, two items leave the button off and three turn it on. This
    // applies to the show-all animation as well.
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
            // Shrunk right away rather than when the tween starts, so that items still waiting for
            // their turn are not visible.
            child->SetLocalScale(Engine::Vector3::zero());
            auto grow = Engine::Tweens::DOScale(child, 1.0f, m_ItemScaleTime);
            grow->SetEase(m_ItemScaleEase);
            // Held weakly because the item can be destroyed while the tween still waits to start;
            // OnItemShown then gets null.
            const Engine::Weak<Engine::Transform> item = child;
            grow->OnStart([this, item] { OnItemShown(item.lock()); });
            // The position counts from the start of the sequence, so growths overlap. With the
            // defaults, item 2 starts at 0.4 s and is full size at 0.7 s, while item 1 runs from
            // 0.2 s to 0.5 s.
            sequence->Insert(static_cast<float>(i) * m_ItemShowDelay, grow);
        }
    }
    // Only the running reveal reports its end: a killed earlier one was replaced above.
    const Engine::Weak<Engine::Sequence> weakSequence = sequence;
    // Captures the sequence weakly, since a strong pointer inside the sequence's own callbacks
    // would be an ownership cycle.
    const auto finished = [this, weakSequence] {
        if (_tweener == weakSequence.lock())
            OnEffectFinished();
    };
    sequence->OnComplete(finished);
    sequence->OnKill(finished);
}

void RewardSummaryRevealController::OnItemShown(const Engine::Ptr<Engine::Transform>& item) const
{
    // Comes before the checks, so the sound plays even without an effect template or a living
    // item.
    SoundManager::PlayEffect(m_ItemShowSound);
    if (!m_EffectTemplate || !Engine::IsAlive(item))
        return;
    const auto pools = Vesk::Core::GlobalManager::AGame::Service<PoolManager>();
    const auto pool = Engine::IsAlive(pools) ? pools->GetOrCreatePool(RewardSummaryEffect::POOL_NAME) : nullptr;
    if (!Engine::IsAlive(pool))
        return;
    const auto spawned = pool->Spawn(m_EffectTemplate, item->position(), Engine::Quaternion::identity());
    // PlayOn also schedules the return to the pool, so the spawned object needs no further
    // handling here.
    if (const auto effect = spawned ? spawned->GetComponent<RewardSummaryEffect>() : nullptr)
        effect->PlayOn(item);
}

void RewardSummaryRevealController::TrySkipRevealEffect()
{
    // A tap that arrives after the reveal has ended is ignored; SkipRevealEffect itself does not
    // check this.
    if (_tweener && _tweener->IsPlaying())
        SkipRevealEffect();
}

void RewardSummaryRevealController::SkipRevealEffect()
{
    SetSkipButtonRaycastEnabled(false);
    // Has to happen while _tweener still points to this sequence, because the finished callback
    // compares the two before it sends EffectCompletedSignal.
    if (_tweener)
        _tweener->Complete();
    // Gets no callbacks, so the end of this second sequence sends no further signal.
    const auto sequence = Engine::Tweens::NewSequence();
    _tweener = sequence;
    const int count = Engine::IsAlive(m_EffectRoot) ? m_EffectRoot->childCount() : 0;
    for (int i = 0; i < count; ++i)
    {
        // Inserted at time 0 for every item, so the whole summary grows together, with no delay
        // between items.
        auto grow = Engine::Tweens::DOScale(m_EffectRoot->GetChild(i), 1.0f, m_ItemScaleTime);
        grow->SetEase(m_ItemScaleEase);
        sequence->Insert(0.0f, grow);
    }
}

void RewardSummaryRevealController::KillEffect()
{
    SetSkipButtonRaycastEnabled(false);
    // The pointer is kept after the kill, which is why IsRunning asks IsActive and not only for
    // null.
    if (_tweener)
        _tweener->Kill();
}

void RewardSummaryRevealController::OnEffectFinished()
{
    EffectCompletedSignal.Dispatch();
    SetSkipButtonRaycastEnabled(false);
}

} // namespace Cogfront
