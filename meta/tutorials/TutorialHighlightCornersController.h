#pragma once

#include <cstdint>
#include <vector>

#include "liveops/tutorials/TutorialTemplateReferences.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Delegate.h"

namespace Engine
{
class CanvasGroup;
class RectTransform;
class Sequence;
} // namespace Engine

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront::Entities::Tutorial::Scripts
{

class TutorialController;
class TutorialStep;

/// The animated corner frame around a step's spotlighted target, inside the tutorial controller's template: it
/// grows and fades in when a step that asks for it is entered, and hides when the step is left.
class TutorialHighlightCornersController final : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// Reads the paths of its parts' objects below its own ("_CanvasGroup", "_ArrowHighlight", "_CornerTransforms", a
    /// list), "_StandardCornerSize" and "_FadeInDuration" (not below 0). The controller it follows is the nearest
    /// one above it unless set.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Authored set-up, before the component is created.
    void SetCanvasGroup(Engine::Ptr<Engine::CanvasGroup> group) { m_CanvasGroup = std::move(group); }
    void SetArrowHighlight(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> arrow)
    {
        m_ArrowHighlight = std::move(arrow);
    }
    void SetTutorialController(const Engine::Ptr<TutorialController>& controller);
    void SetCornerTransforms(std::vector<Engine::Ptr<Engine::RectTransform>> corners)
    {
        m_CornerTransforms = std::move(corners);
    }
    void SetStandardCornerSize(float size) { m_StandardCornerSize = size; }
    void SetFadeInDuration(float seconds) { m_FadeInDuration = seconds; }

    /// The running appearance, else none.
    const Engine::Ptr<Engine::Sequence>& AnimTween() const { return _animTween; }

protected:
    /// Resolves its authored parts, starts hidden and follows the controller's steps.
    void Awake() override;
    void OnDestroy() override;

private:
    using StepListener = Engine::Delegate<void(Engine::Ptr<TutorialStep>, int32_t)>;

    void ResetVisual();
    void OnStepEntered(Engine::Ptr<TutorialStep> step, int32_t index);
    void OnWillExitStep(Engine::Ptr<TutorialStep> step, int32_t index);
    StepListener EnteredListener();
    StepListener ExitListener();

    Engine::Ptr<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_ArrowHighlight;
    // The controller is the template's root, above this component: held weakly.
    Engine::Weak<TutorialController> m_TutorialController;
    std::vector<Engine::Ptr<Engine::RectTransform>> m_CornerTransforms;
    float m_StandardCornerSize = 49.0f;
    float m_FadeInDuration = 0.3f;
    Engine::Ptr<Engine::Sequence> _animTween;
    Vesk::Tutorials::TutorialTemplateReferences _templateReferences;
};

} // namespace Cogfront::Entities::Tutorial::Scripts
