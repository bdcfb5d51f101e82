/*
 * Plays the show and hide animation of one overlay item as a single tween sequence made of a
 * slide, a fade and a change of preferred size. AnimateIn and AnimateOut first stop the sequence
 * that is running, then build a new one from the parts that exist and hand it to Play. Play keeps
 * it in _currentSequence, which is also what IsAnimating looks at, and clears that when the
 * sequence completes. A missing transform, canvas group or layout element just leaves its tween
 * out.
 */
#include "currency/overlay/AnimatedLayout.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"

namespace Vesk::CurrencySystem::Overlay
{

void AnimatedLayout::Awake()
{
    MonoBehaviour::Awake();
    _layoutElement = GetComponent<Engine::LayoutElement>();
    if (AnimatedTransform)
    {
        Engine::Vector2 position = AnimatedTransform->anchoredPosition();
        // Only y is replaced, so the content keeps its authored x.
        position.y = MoveDeltaY;
        AnimatedTransform->SetAnchoredPosition(position);
    }
}

void AnimatedLayout::OnDestroy()
{
    if (_currentSequence)
        _currentSequence->Kill();
    _currentSequence.reset();
    MonoBehaviour::OnDestroy();
}

void AnimatedLayout::AnimateIn(std::function<void()> onComplete)
{
    // Two sequences must not drive the same properties, so the old one is stopped before new
    // tweens are made.
    if (_currentSequence)
        _currentSequence->Kill();
    _currentSequence.reset();
    auto sequence = Engine::Tweens::NewSequence();
    if (AnimatedTransform)
    {
        auto slide = Engine::Tweens::DOAnchorPosY(AnimatedTransform, 0.0f, AnimateInDuration);
        slide->SetEase(Engine::Ease::InQuad);
        sequence->Insert(0.0f, slide);
    }
    if (_canvasGroup)
    {
        // The fade ends with the slide: it takes the ratio of the in duration.
        const float fadeDuration = AnimateInDuration * FadeAnimationRatio;
        // With the defaults the fade lasts 0.5 * 0.7 = 0.35 s and is inserted at 0.15 s, so it
        // ends at 0.5 s.
        sequence->Insert(AnimateInDuration - fadeDuration, Engine::Tweens::DOFade(_canvasGroup, 1.0f, fadeDuration));
    }
    // The item grows from the very start and is done early: 0.5 - 0.2 = 0.3 s with the defaults,
    // so its room is there before the slide ends.
    if (auto size = SizeTo(PreferredSize, AnimateInDuration - SizeAnimationDelay))
    {
        size->SetEase(Engine::Ease::InOutQuad);
        sequence->Insert(0.0f, size);
    }
    Play(sequence, std::move(onComplete));
}

void AnimatedLayout::AnimateOut(std::function<void()> onComplete, bool completePreviousAnimation)
{
    if (_currentSequence)
    {
        // Completing first puts the content at its end values, so the way out starts from the
        // fully shown place instead of from halfway.
        if (completePreviousAnimation)
            _currentSequence->Complete(false);
        _currentSequence->Kill();
    }
    _currentSequence.reset();
    auto sequence = Engine::Tweens::NewSequence();
    if (AnimatedTransform)
    {
        auto slide = Engine::Tweens::DOAnchorPosY(AnimatedTransform, MoveDeltaY, AnimateOutDuration);
        slide->SetEase(Engine::Ease::OutQuad);
        sequence->Insert(0.0f, slide);
    }
    if (_canvasGroup)
        sequence->Insert(0.0f, Engine::Tweens::DOFade(_canvasGroup, 0.0f, AnimateOutDuration * FadeAnimationRatio));
    // The mirror of the way in: the size waits for the delay and then shrinks, from 0.2 s to 0.5 s
    // with the defaults, so the neighbours close up after the content has begun to leave.
    if (auto size = SizeTo(Engine::Vector2(0.0f, 0.0f), AnimateOutDuration - SizeAnimationDelay))
    {
        size->SetEase(Engine::Ease::InOutQuad);
        sequence->Insert(SizeAnimationDelay, size);
    }
    Play(sequence, std::move(onComplete));
}

Engine::Ptr<Engine::Tween> AnimatedLayout::SizeTo(Engine::Vector2 size, float duration)
{
    if (!_layoutElement)
        return nullptr;
    // The tween's getter and setter hold the element weakly, so a running tween does not keep it
    // alive and does nothing once it is gone.
    const Engine::Weak<Engine::LayoutElement> element = _layoutElement;
    return Engine::Tweens::To<Engine::Vector2>(
        [element] {
            const auto layout = element.lock();
            return layout ? Engine::Vector2(layout->preferredWidth(), layout->preferredHeight())
                          : Engine::Vector2(0.0f, 0.0f);
        },
        [element](Engine::Vector2 value) {
            if (const auto layout = element.lock())
            {
                layout->SetPreferredWidth(value.x);
                layout->SetPreferredHeight(value.y);
            }
        },
        size, duration);
}

void AnimatedLayout::Play(const Engine::Ptr<Engine::Sequence>& sequence, std::function<void()> onComplete)
{
    sequence->SetUpdate(true);
    sequence->SetTarget(gameObject());
    _currentSequence = sequence;
    const Engine::Weak<AnimatedLayout> weakSelf = SharedAs<AnimatedLayout>();
    // A raw pointer used only for comparison. Capturing the shared one in the sequence's own
    // callback would make the sequence own itself.
    const Engine::Sequence* played = sequence.get();
    sequence->OnComplete([weakSelf, played, onComplete = std::move(onComplete)] {
        // The field is cleared only if it still holds this sequence, and before onComplete runs.
        // The callback therefore sees IsAnimating() as false, and an animation it starts is not
        // wiped out afterwards.
        if (const auto self = weakSelf.lock(); self && self->_currentSequence.get() == played)
            self->_currentSequence.reset();
        if (onComplete)
            onComplete();
    });
}

void AnimatedLayout::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "PreferredSize", PreferredSize);
    context.Read(fields, "AnimateInDuration", AnimateInDuration);
    context.Read(fields, "AnimateOutDuration", AnimateOutDuration);
    context.Read(fields, "SizeAnimationDelay", SizeAnimationDelay);
    context.Read(fields, "FadeAnimationRatio", FadeAnimationRatio);
    context.Read(fields, "MoveDeltaY", MoveDeltaY);
}

} // namespace Vesk::CurrencySystem::Overlay
