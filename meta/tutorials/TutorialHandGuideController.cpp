/*
 * Plays a looping demonstration of a drag by moving one UI object and fading its hand, shadow and
 * touch circle images. The two ends are held weakly and converted to this object's local space;
 * ExecuteDragGuide then builds one endless tween sequence from them and the scaled phase
 * durations. Early in each cycle a callback compares the origin's position with the one last seen
 * and rebuilds the sequence if it has moved. _runningSequence is the handle used to stop the
 * cycle, so the old sequence is killed before a new one is built.
 */
#include "meta/tutorials/TutorialHandGuideController.h"

#include "core/extensions/TransformExtensions.h"
#include "meta/tutorials/TutorialCanvasPositions.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"

namespace Cogfront::Entities::Tutorials
{

namespace
{

// Replaces the whole colour, so a tint on the image becomes white; only the alpha varies.
void HandGuideSetAlpha(const Engine::Ptr<Engine::Image>& image, float alpha)
{
    if (Engine::IsAlive(image))
        image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, alpha));
}

// Returns the tween as its base type, so that setting an ease fits inside an Append or Join call.
template <class T> Engine::Ptr<Engine::Tween> HandGuideEased(const Engine::Ptr<T>& tween, Engine::Ease ease)
{
    tween->SetEase(ease);
    return tween;
}

Engine::Vector2 HandGuideXY(Engine::Vector3 position) { return Engine::Vector2(position.x, position.y); }

} // namespace

void TutorialHandGuideController::Awake() { SetImagesEnabled(false); }

// The sequence loops without end, so it has to be killed here rather than left to run out.
void TutorialHandGuideController::OnDestroy() { KillSequence(); }

// ExecuteDragGuide builds no sequence unless all three images are alive.
void TutorialHandGuideController::SetImages(Engine::Ptr<Engine::Image> hand, Engine::Ptr<Engine::Image> touchCircle,
                                            Engine::Ptr<Engine::Image> shadow)
{
    m_HandImage = std::move(hand);
    m_TouchCircleImage = std::move(touchCircle);
    m_ShadowImage = std::move(shadow);
}

// The initial sprite shows while the hand hovers or has let go, the touch sprite from the press
// until the hold at the target ends.
void TutorialHandGuideController::SetHandSprites(Engine::Ptr<Engine::Sprite> initial, Engine::Ptr<Engine::Sprite> touch)
{
    m_HandSpriteInitial = std::move(initial);
    m_HandSpriteTouch = std::move(touch);
}

// The local transform is reset before the ends are measured, because both are measured relative to
// it. An end that is null or destroyed keeps the position last computed for it.
void TutorialHandGuideController::InitializeDragGuide(const Engine::Ptr<Engine::Transform>& origin,
                                                      const Engine::Ptr<Engine::Transform>& target)
{
    KillSequence();
    Vesk::Core::ExtensionMethods::TransformExtensions::ResetLocal(transform());
    _currentOrigin = origin;
    _currentTarget = target;
    if (Engine::IsAlive(origin))
        _originPosition = GetTranslatedPosition(origin);
    if (Engine::IsAlive(target))
        _targetPosition = GetTranslatedPosition(target);
    SetImagesEnabled(true);
    ExecuteDragGuide();
}

void TutorialHandGuideController::TerminateDragGuide()
{
    _currentOrigin.reset();
    _currentTarget.reset();
    SetImagesEnabled(false);
    KillSequence();
}

// A running cycle takes up the new origin at its next press, because that callback reads
// _originPosition when it fires.
void TutorialHandGuideController::SetOriginPosition(const Engine::Ptr<Engine::Transform>& origin)
{
    _currentOrigin = origin;
    if (Engine::IsAlive(origin))
        _originPosition = GetTranslatedPosition(origin);
}

// The end point is copied into the move tween when the sequence is built, so a running cycle keeps
// its old target until ExecuteDragGuide runs again.
void TutorialHandGuideController::SetTargetPosition(const Engine::Ptr<Engine::Transform>& target)
{
    _currentTarget = target;
    if (Engine::IsAlive(target))
        _targetPosition = GetTranslatedPosition(target);
}

void TutorialHandGuideController::RefreshPositionsAndRestart()
{
    // Killed before measuring, since GetTranslatedPosition moves this object and the running
    // tweens move it too.
    KillSequence();
    SetOriginPosition(CurrentOrigin());
    SetTargetPosition(CurrentTarget());
    ExecuteDragGuide();
}

void TutorialHandGuideController::SetHandSprite(const Engine::Ptr<Engine::Sprite>& sprite)
{
    if (Engine::IsAlive(m_HandImage))
        m_HandImage->SetSprite(sprite);
}

void TutorialHandGuideController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Read into a local so that a rejected value never reaches the member: Scaled divides by it,
    // and 0 would give endless phases. With 2, the default move of 0.64 s takes 0.32 s.
    float multiplier = m_SpeedMultiplier;
    if (context.Read(fields, "_SpeedMultiplier", multiplier))
    {
        if (multiplier > 0.0f)
            m_SpeedMultiplier = multiplier;
        else
            context.NonFatalError("_SpeedMultiplier", "is not above 0; left unchanged");
    }
    context.ReadNonNegative(fields, "_DurationBeforeStart", m_DurationBeforeStart);
    context.ReadNonNegative(fields, "_DurationFadeIn", m_DurationFadeIn);
    context.ReadNonNegative(fields, "_DurationTouchStartPos", m_DurationTouchStartPos);
    context.ReadNonNegative(fields, "_DurationMoveToTargetPos", m_DurationMoveToTargetPos);
    context.ReadNonNegative(fields, "_DurationHoldTargetPos", m_DurationHoldTargetPos);
    context.ReadNonNegative(fields, "_DurationReleaseTouchCircle", m_DurationReleaseTouchCircle);
    context.ReadNonNegative(fields, "_DurationHoldReleasedPos", m_DurationHoldReleasedPos);
    context.ReadNonNegative(fields, "_DurationFadeOut", m_DurationFadeOut);
}

// Builds and stores one cycle; callers kill the previous sequence first. With the default
// durations and a multiplier of 1, the phases add up to 2.893 s.
void TutorialHandGuideController::ExecuteDragGuide()
{
    const Engine::Ptr<Engine::RectTransform> rect = std::dynamic_pointer_cast<Engine::RectTransform>(transform());
    // The untranslated position is remembered, so the callback can detect movement without calling
    // GetTranslatedPosition, which would shift the hand.
    if (const Engine::Ptr<Engine::Transform> origin = CurrentOrigin(); Engine::IsAlive(origin))
        _lastPosition = origin->position();
    if (Engine::IsAlive(rect))
        rect->SetAnchoredPosition(HandGuideXY(_originPosition));
    SetHandSprite(m_HandSpriteInitial);
    HandGuideSetAlpha(m_HandImage, 0.0f);
    HandGuideSetAlpha(m_ShadowImage, 0.0f);
    HandGuideSetAlpha(m_TouchCircleImage, 0.0f);
    if (!Engine::IsAlive(rect) || !Engine::IsAlive(m_HandImage) || !Engine::IsAlive(m_TouchCircleImage) ||
        !Engine::IsAlive(m_ShadowImage))
        return;

    // The component owns the sequence, so the callbacks hold the component weakly; a strong
    // pointer would make the two keep each other alive.
    const Engine::Weak<TutorialHandGuideController> weak = SharedAs<TutorialHandGuideController>();
    const Engine::Ptr<Engine::Sequence> sequence = Engine::Tweens::NewSequence();
    sequence->AppendInterval(Scaled(m_DurationBeforeStart));
    // Runs after the initial wait, while the hand is still transparent, so a restart causes no
    // visible jump. If the origin is gone, the cycle carries on with the last computed positions.
    sequence->AppendCallback([weak] {
        const Engine::Ptr<TutorialHandGuideController> self = weak.lock();
        if (!Engine::IsAlive(self))
            return;
        const Engine::Ptr<Engine::Transform> origin = self->CurrentOrigin();
        if (!Engine::IsAlive(origin))
            return;
        const Engine::Vector3 now = origin->position();
        if (now != self->_lastPosition)
        {
            // The source moved (a scrolled shop, an animated grid): the cycle starts over from its new place.
            self->_lastPosition = now;
            self->_originPosition = self->GetTranslatedPosition(origin);
            // Only the origin was measured again; the new sequence uses the target position as
            // last computed. Returning right after the rebuild leaves the state to the new cycle.
            self->KillSequence();
            self->ExecuteDragGuide();
            return;
        }
        self->_lastPosition = now;
    });
    const float fadeIn = Scaled(m_DurationFadeIn);
    // The four tweens joined here share one duration, so the hand and its shadow finish fading and
    // growing together.
    sequence->Append(HandGuideEased(Engine::Tweens::DOFade(m_ShadowImage, 1.0f, fadeIn), Engine::Ease::InOutCubic));
    sequence->Join(HandGuideEased(Engine::Tweens::DOFade(m_HandImage, 1.0f, fadeIn), Engine::Ease::InOutCubic));
    sequence->Join(HandGuideEased(Engine::Tweens::DOScale(m_ShadowImage->transform(), Engine::Vector3::one(), fadeIn),
                                  Engine::Ease::OutBack));
    sequence->Join(HandGuideEased(Engine::Tweens::DOScale(m_HandImage->transform(), Engine::Vector3::one(), fadeIn),
                                  Engine::Ease::OutBack));
    // Puts the hand on the origin as known at this moment, not as it was when the sequence was
    // built, then shows it pressing.
    sequence->AppendCallback([weak] {
        const Engine::Ptr<TutorialHandGuideController> self = weak.lock();
        if (!Engine::IsAlive(self))
            return;
        if (const auto moved = std::dynamic_pointer_cast<Engine::RectTransform>(self->transform()))
            moved->SetAnchoredPosition(HandGuideXY(self->_originPosition));
        self->SetHandSprite(self->m_HandSpriteTouch);
    });
    // The circle swells to 1.2 in 0.6 of the press time and settles to 1.0 in the remaining 0.4,
    // its fade running inside the swell. For 0.27 s that is 0.162 s plus 0.108 s.
    const float press = Scaled(m_DurationTouchStartPos);
    sequence->Append(
        HandGuideEased(Engine::Tweens::DOFade(m_TouchCircleImage, 1.0f, 0.4f * press), Engine::Ease::InOutCubic));
    sequence->Join(HandGuideEased(Engine::Tweens::DOScale(m_TouchCircleImage->transform(), 1.2f, 0.6f * press),
                                  Engine::Ease::OutCubic));
    sequence->Append(HandGuideEased(Engine::Tweens::DOScale(m_TouchCircleImage->transform(), 1.0f, 0.4f * press),
                                    Engine::Ease::InOutCubic));
    sequence->Append(HandGuideEased(
        Engine::Tweens::DOAnchorPos(rect, HandGuideXY(_targetPosition), Scaled(m_DurationMoveToTargetPos)),
        Engine::Ease::InOutCubic));
    sequence->AppendInterval(Scaled(m_DurationHoldTargetPos));
    // Shared by the callback after the hold and the start of the release tween; both set the same
    // sprite, so the second changes nothing.
    const auto initialSprite = [weak] {
        if (const Engine::Ptr<TutorialHandGuideController> self = weak.lock(); Engine::IsAlive(self))
            self->SetHandSprite(self->m_HandSpriteInitial);
    };
    sequence->AppendCallback(initialSprite);
    const Engine::Ptr<Engine::Tween> release = HandGuideEased(
        Engine::Tweens::DOFade(m_TouchCircleImage, 0.0f, Scaled(m_DurationReleaseTouchCircle)), Engine::Ease::InQuad);
    release->OnStart(initialSprite);
    sequence->Append(release);
    sequence->AppendInterval(Scaled(m_DurationHoldReleasedPos));
    const float fadeOut = Scaled(m_DurationFadeOut);
    // The touch circle is already transparent from the release, so only the hand and shadow fade
    // here.
    sequence->Append(Engine::Tweens::DOFade(m_HandImage, 0.0f, fadeOut));
    sequence->Join(Engine::Tweens::DOFade(m_ShadowImage, 0.0f, fadeOut));
    sequence->SetLoops(-1, Engine::LoopType::Restart);
    _runningSequence = sequence;
}

void TutorialHandGuideController::KillSequence()
{
    // Taken first: a kill from the sequence's own callback leaves nothing behind that points at it.
    const Engine::Ptr<Engine::Sequence> running = std::move(_runningSequence);
    _runningSequence.reset();
    if (running != nullptr)
        running->Kill();
}

// Each image is checked on its own, so this also works before all of them have been set.
void TutorialHandGuideController::SetImagesEnabled(bool enabled)
{
    for (const Engine::Ptr<Engine::Image>& image : {m_HandImage, m_TouchCircleImage, m_ShadowImage})
        if (Engine::IsAlive(image))
            image->SetEnabled(enabled);
}

// Has a side effect: this object's anchored position is set to zero, so that the result doesn't
// depend on how far the hand has travelled. ExecuteDragGuide puts the hand back on the origin
// afterwards. Depth is flattened because the result serves as a position on the canvas plane.
Engine::Vector3 TutorialHandGuideController::GetTranslatedPosition(const Engine::Ptr<Engine::Transform>& object)
{
    const Engine::Ptr<Engine::RectTransform> own = std::dynamic_pointer_cast<Engine::RectTransform>(transform());
    if (Engine::IsAlive(own))
        own->SetAnchoredPosition(Engine::Vector2(0.0f, 0.0f));
    Engine::Vector3 local = TutorialCanvasPositions::LocalPositionOf(*transform(), object);
    local.z = 0.0f;
    return local;
}

} // namespace Cogfront::Entities::Tutorials
