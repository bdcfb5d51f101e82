/*
 * Builds the sequences that bring an overlay in and take it out, and ties the overlay's active
 * state to them. The callbacks hold the overlay weakly, so a sequence that outlives it does not
 * touch it.
 */
#include "meta/viewhelpers/TweenAnimationTransitionOverlay.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "ui/tweens/TweenAnimationController.h"

namespace Cogfront::Entities::View::General::Scripts
{

namespace
{
Engine::Ptr<Engine::Sequence> SequenceOf(const Engine::Weak<Vesk::Tweens::TweenAnimationController>& weak)
{
    const auto animation = weak.lock();
    // Without a live controller the result is an empty sequence, so the callers can still attach
    // their activation callback.
    return Engine::IsAlive(animation) ? animation->CreateSequence() : Engine::Tweens::NewSequence();
}
} // namespace

void TweenAnimationTransitionOverlay::Awake()
{
    AServiceManager<TweenAnimationTransitionOverlay>::Awake();
    // Completing the sequence at once also runs its appended callback, which is what hides the
    // overlay at the start.
    AnimateOut()->Complete();
}

Engine::Ptr<Engine::Sequence> TweenAnimationTransitionOverlay::AnimateIn()
{
    const auto sequence = SequenceOf(m_AnimateInTween);
    const Engine::Weak<Engine::GameObject> overlay = gameObject();
    // Placed in front so that the object is active before the tweens play.
    sequence->PrependCallback([overlay] {
        if (const auto object = overlay.lock(); Engine::IsAlive(object))
            object->SetActive(true);
    });
    return sequence;
}

Engine::Ptr<Engine::Sequence> TweenAnimationTransitionOverlay::AnimateOut()
{
    const auto sequence = SequenceOf(m_AnimateOutTween);
    const Engine::Weak<Engine::GameObject> overlay = gameObject();
    sequence->AppendCallback([overlay] {
        if (const auto object = overlay.lock(); Engine::IsAlive(object))
            object->SetActive(false);
    });
    return sequence;
}

} // namespace Cogfront::Entities::View::General::Scripts
