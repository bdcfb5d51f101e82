/*
 * Shows and hides a corner frame in step with a tutorial controller's signals. ReadFields records
 * the paths of the frame's parts, and Awake resolves them, hides the frame and subscribes to the
 * controller. Entering a step that wants corners fits the frame to its padding and starts a grow
 * and fade; leaving a step hides everything at once. Both paths share _animTween, which is killed
 * before the visuals are reset or another animation is stored.
 */
#include "meta/tutorials/TutorialHighlightCornersController.h"

#include <algorithm>

#include "meta/tutorials/TutorialController.h"
#include "meta/tutorials/TutorialStep.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

// Has to be called before Awake to take effect: that is where the listeners are added, and a
// controller set by then replaces the search among the parents.
void TutorialHighlightCornersController::SetTutorialController(const Engine::Ptr<TutorialController>& controller)
{
    m_TutorialController = controller;
}

void TutorialHighlightCornersController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    _templateReferences.Read(fields, "_CanvasGroup", m_CanvasGroup, context);
    _templateReferences.Read(fields, "_ArrowHighlight", m_ArrowHighlight, context);
    // Sized up front so that each resolved corner can be stored at its own index, in whatever
    // order they arrive. An entry that is not filled stays null and is skipped when the corners
    // are sized.
    if (const auto corners = fields.find("_CornerTransforms"); corners != fields.end() && corners->is_array())
        m_CornerTransforms.assign(corners->size(), nullptr);
    context.ReadArray(fields, "_CornerTransforms", [this, &context](const Engine::Json& element, int index) {
        // Each entry is a path, read as the field of its own name so that its errors say which entry.
        const std::string key = "_CornerTransforms[" + std::to_string(index) + "]";
        Engine::Json entry = Engine::Json::object();
        entry[key] = element;
        _templateReferences.Read(entry, key, context, [this, index](const Engine::Ptr<Engine::GameObject>& corner) {
            // The list may have been replaced by a shorter one through SetCornerTransforms, hence
            // the bounds check.
            if (static_cast<std::size_t>(index) < m_CornerTransforms.size())
                m_CornerTransforms[static_cast<std::size_t>(index)] = corner->GetComponent<Engine::RectTransform>();
        });
    });
    context.ReadNonNegative(fields, "_StandardCornerSize", m_StandardCornerSize);
    context.ReadNonNegative(fields, "_FadeInDuration", m_FadeInDuration);
}

void TutorialHighlightCornersController::Awake()
{
    // Comes first because ResetVisual needs the canvas group and the arrow to hide them.
    _templateReferences.Resolve(*this);
    if (m_TutorialController.expired())
        m_TutorialController = GetComponentInParent<TutorialController>(true);
    ResetVisual();
    if (const Engine::Ptr<TutorialController> controller = m_TutorialController.lock(); Engine::IsAlive(controller))
    {
        controller->SignalOnStepEntered().AddListener(EnteredListener());
        controller->SignalOnWillExitStep().AddListener(ExitListener());
    }
}

void TutorialHighlightCornersController::OnDestroy()
{
    // Tests for null rather than IsAlive, so the listeners are also taken off a controller that is
    // no longer alive but still in memory.
    if (const Engine::Ptr<TutorialController> controller = m_TutorialController.lock(); controller != nullptr)
    {
        controller->SignalOnStepEntered().RemoveListener(EnteredListener());
        controller->SignalOnWillExitStep().RemoveListener(ExitListener());
    }
    if (_animTween != nullptr)
        _animTween->Kill();
    _animTween.reset();
}

// Builds the delegate afresh for each call; removal relies on it being bound to the same object
// and method as the one added. The weak binding keeps the controller's signal from owning this
// component.
TutorialHighlightCornersController::StepListener TutorialHighlightCornersController::EnteredListener()
{
    return StepListener::BindWeak(SharedAs<TutorialHighlightCornersController>(),
                                  &TutorialHighlightCornersController::OnStepEntered);
}

TutorialHighlightCornersController::StepListener TutorialHighlightCornersController::ExitListener()
{
    return StepListener::BindWeak(SharedAs<TutorialHighlightCornersController>(),
                                  &TutorialHighlightCornersController::OnWillExitStep);
}

// Hides without animating. The tween goes first, or it would keep writing scale and alpha over the
// values set here.
void TutorialHighlightCornersController::ResetVisual()
{
    if (_animTween != nullptr)
        _animTween->Kill();
    _animTween.reset();
    transform()->SetLocalScale(Engine::Vector3::zero());
    if (Engine::IsAlive(m_CanvasGroup))
        m_CanvasGroup->SetAlpha(0.0f);
    if (Engine::IsAlive(m_ArrowHighlight))
        m_ArrowHighlight->SetState(false, false);
}

void TutorialHighlightCornersController::OnStepEntered(Engine::Ptr<TutorialStep> step, int32_t index)
{
    static_cast<void>(index);
    // A step without corners leaves the frame as it is, which is hidden after Awake or the
    // previous step's exit.
    if (step == nullptr || step->GetTargetHighlightType() != TargetHighlightType::RectangularCorners ||
        !step->HighlightCorners())
        return;
    transform()->SetLocalScale(Engine::Vector3::zero());
    const auto frame = std::dynamic_pointer_cast<Engine::RectTransform>(transform());
    if (Engine::IsAlive(frame))
    {
        // The padding goes into the offsets without a change of sign, so negative left and bottom
        // values and positive right and top values widen the frame.
        const Vesk::DataStructures::URectOffset& padding = step->CornersPadding();
        frame->SetOffsetMin(Engine::Vector2(padding.Left(), padding.Bottom()));
        frame->SetOffsetMax(Engine::Vector2(padding.Right(), padding.Top()));
        // Measured after the offsets are set, since they change the size. The corners stay square
        // and never exceed the shorter side: with a standard size of 49, a frame of 120 by 30 gets
        // corners of 30.
        const Engine::Rect size = frame->rect();
        const float side = std::min({m_StandardCornerSize, size.width(), size.height()});
        for (const Engine::Ptr<Engine::RectTransform>& corner : m_CornerTransforms)
            if (Engine::IsAlive(corner))
                corner->SetSizeDelta(Engine::Vector2(side, side));
    }
    if (_animTween != nullptr)
        _animTween->Kill();
    const Engine::Ptr<Engine::Sequence> sequence = Engine::Tweens::NewSequence();
    const auto grow = Engine::Tweens::DOScale(transform(), 1.0f, m_FadeInDuration);
    grow->SetEase(Engine::Ease::OutBack);
    sequence->Append(grow);
    // Without a canvas group the frame still grows, only with no fade.
    if (Engine::IsAlive(m_CanvasGroup))
    {
        const auto fade = Engine::Tweens::DOFade(m_CanvasGroup, 1.0f, m_FadeInDuration);
        fade->SetEase(Engine::Ease::InOutCubic);
        sequence->Join(fade);
    }
    sequence->SetUpdate(true);
    _animTween = sequence;
    if (Engine::IsAlive(m_ArrowHighlight))
        m_ArrowHighlight->SetState(true, false);
}

// Resets after every step, including those that showed no corners.
void TutorialHighlightCornersController::OnWillExitStep(Engine::Ptr<TutorialStep> step, int32_t index)
{
    static_cast<void>(step);
    static_cast<void>(index);
    ResetVisual();
}

} // namespace Cogfront::Entities::Tutorial::Scripts
