#pragma once

// One authored step of a tutorial: what the player is to do, how the screen is treated meanwhile, and the actions
// run when it is entered, left or skipped.

#include <cstdint>
#include <string>
#include <vector>

#include "data/values/URectOffset.h"
#include "liveops/tutorials/TutorialBubbleController.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/math/Color.h"
#include "platform/object/EnumRange.h"
#include "platform/object/Object.h"

namespace Vesk::Conditions
{
class ICondition;
} // namespace Vesk::Conditions

namespace Vesk::Tutorials
{

class ATutorialAction;
class ATutorialSceneObjectReference;
class ATutorialWaitUntil;

/// What ends a step (stored in authored data by value).
enum class TutorialStepType : int32_t
{
    TapToContinue = 0,
    ClickButton = 1,
    Drag = 2,
    WaitUntil = 3,
    WaitForSeconds = 4,
    None = 5,
    ClickButtonWithExpiration = 6,
};

/// How the background is treated while a step runs.
enum class TutorialOverlayType : int32_t
{
    None = 0,
    DarkenBg = 1,
    Spotlight = 2,
};

/// Which pointer event on the button overlay counts as the press.
enum class TutorialPointerClickEvent : int32_t
{
    Click = 0,
    Up = 1,
    Down = 2,
};

/// A step of a tutorial, authored as a polymorphic value inside its step list; the game derives the concrete kind.
class ATutorialStep : public Engine::Object, public ITutorialBubbleStep, public Engine::IAssetFieldReader
{
public:
    using ActionList = std::vector<Engine::Ptr<ATutorialAction>>;
    using ReferenceList = std::vector<Engine::Ptr<ATutorialSceneObjectReference>>;
    using ConditionList = std::vector<Engine::Ptr<Conditions::ICondition>>;

    /// The colours of the authoring groups.
    static constexpr Engine::Color BubbleGroupColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr Engine::Color TaskGroupColor{0.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color OnEnterGroupColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Engine::Color OnExitGroupColor{1.0f, 0.45f, 0.0f, 1.0f};
    static constexpr Engine::Color SkipGroupColor{0.0f, 0.58f, 1.0f, 1.0f};

    const std::string& StepName() const { return m_StepName; }
    bool ShowBubble() const { return m_ShowBubble; }
    float BubbleShowDelay() const override { return m_BubbleShowDelay; }
    TutorialStepType StepType() const { return m_StepType; }
    float TapToContinueDelay() const { return m_TapToContinueDelay; }
    const Engine::Ptr<ATutorialWaitUntil>& WaitUntil() const { return m_WaitUntil; }
    float SecondsToWait() const { return m_SecondsToWait; }
    bool BlockRaycasts() const { return m_BlockRaycasts; }
    TutorialOverlayType OverlayType() const { return m_OverlayType; }
    float SpotlightMaxCornerRadius() const { return m_SpotlightMaxCornerRadius; }
    const DataStructures::URectOffset& SpotlightPadding() const { return m_SpotlightPadding; }
    const ReferenceList& AdditionalSpotlightTargets() const { return m_AdditionalSpotlightTargets; }
    const Engine::Ptr<ATutorialSceneObjectReference>& DragFrom() const { return m_DragFrom; }
    const Engine::Ptr<ATutorialSceneObjectReference>& DragTo() const { return m_DragTo; }
    const Engine::Ptr<ATutorialSceneObjectReference>& ClickTarget() const { return m_ClickTarget; }
    TutorialPointerClickEvent ClickTargetEvent() const { return m_ClickTargetEvent; }
    /// For concrete controllers; the framework controller does not read it.
    bool SuppressButtonEvents() const { return m_SuppressButtonEvents; }
    const ActionList& ExecuteOnEnter() const { return m_ExecuteOnEnter; }
    const ActionList& ExecuteOnExit() const { return m_ExecuteOnExit; }
    const ActionList& ExecuteOnManualSkip() const { return m_ExecuteOnManualSkip; }
    bool SkipOnlyIfPreviousSkipped() const { return m_SkipOnlyIfPreviousSkipped; }
    const ConditionList& SkipStepIfAnyTrue() const { return m_SkipStepIfAnyTrue; }

    bool HasSpotlight() const { return m_OverlayType == TutorialOverlayType::Spotlight; }
    bool DarkenBackground() const { return m_OverlayType == TutorialOverlayType::DarkenBg; }
    bool IsDragStep() const { return m_StepType == TutorialStepType::Drag; }
    bool IsButtonClickStep() const
    {
        return m_StepType == TutorialStepType::ClickButton || m_StepType == TutorialStepType::ClickButtonWithExpiration;
    }
    bool IsTapToContinueStep() const { return m_StepType == TutorialStepType::TapToContinue; }
    bool IsWaitUntilStep() const
    {
        return m_StepType == TutorialStepType::WaitUntil || m_StepType == TutorialStepType::ClickButtonWithExpiration;
    }
    bool IsWaitForSecondsStep() const { return m_StepType == TutorialStepType::WaitForSeconds; }

    /// True when a skip condition holds; evaluated in list order up to the first that holds (missing ones pass).
    bool CheckAlreadyCompleted() const;

    // -- summaries and authoring checks --

    /// The task in a few words, by step type; empty for `None` and `ClickButtonWithExpiration`.
    std::string GetTaskSummary() const;
    /// The step in one line: its name, its bubble text and its task; "Empty step" when all are empty.
    std::string GetStepSummary() const;
    std::string OnEnterTitle() const;
    std::string OnExitTitle() const;
    std::string OnManualSkipTitle() const;
    std::string SpotlightTargetsLabel() const;
    /// True when the additional targets are empty or the first one is missing.
    bool IsSpotlightTargetsEmpty() const;
    bool IsSpotlightTargetsRequired() const;
    /// False, with a warning in `message` and "warning" in `messageKind`, when the additional targets repeat the
    /// step's own targets or a step that needs targets has none.
    bool ValidateAdditionalSpotlightTargets(const ReferenceList& value, std::string& message,
                                            std::string& messageKind) const;

    /// Authored set-up (steps made in code).
    void SetStepName(std::string name) { m_StepName = std::move(name); }
    void SetShowBubble(bool show) { m_ShowBubble = show; }
    void SetBubbleShowDelay(float delay) { m_BubbleShowDelay = delay; }
    void SetStepType(TutorialStepType type) { m_StepType = type; }
    void SetTapToContinueDelay(float delay) { m_TapToContinueDelay = delay; }
    void SetWaitUntil(Engine::Ptr<ATutorialWaitUntil> waitUntil) { m_WaitUntil = std::move(waitUntil); }
    void SetSecondsToWait(float seconds) { m_SecondsToWait = seconds; }
    void SetBlockRaycasts(bool block) { m_BlockRaycasts = block; }
    void SetOverlayType(TutorialOverlayType type) { m_OverlayType = type; }
    void SetSpotlightMaxCornerRadius(float radius) { m_SpotlightMaxCornerRadius = radius; }
    void SetSpotlightPadding(DataStructures::URectOffset padding) { m_SpotlightPadding = padding; }
    void SetAdditionalSpotlightTargets(ReferenceList targets) { m_AdditionalSpotlightTargets = std::move(targets); }
    void SetDragFrom(Engine::Ptr<ATutorialSceneObjectReference> from) { m_DragFrom = std::move(from); }
    void SetDragTo(Engine::Ptr<ATutorialSceneObjectReference> to) { m_DragTo = std::move(to); }
    void SetClickTarget(Engine::Ptr<ATutorialSceneObjectReference> target) { m_ClickTarget = std::move(target); }
    void SetClickTargetEvent(TutorialPointerClickEvent event) { m_ClickTargetEvent = event; }
    void SetSuppressButtonEvents(bool suppress) { m_SuppressButtonEvents = suppress; }
    void SetExecuteOnEnter(ActionList actions) { m_ExecuteOnEnter = std::move(actions); }
    void SetExecuteOnExit(ActionList actions) { m_ExecuteOnExit = std::move(actions); }
    void SetExecuteOnManualSkip(ActionList actions) { m_ExecuteOnManualSkip = std::move(actions); }
    void SetSkipOnlyIfPreviousSkipped(bool only) { m_SkipOnlyIfPreviousSkipped = only; }
    void SetSkipStepIfAnyTrue(ConditionList conditions) { m_SkipStepIfAnyTrue = std::move(conditions); }

    /// Reads the step's fields under their authored names ("_StepName", "_StepType", ...) and warns about a step that
    /// cannot do its task (a missing wait-until, click or drag target) or whose spotlight targets fail their check; an
    /// override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ATutorialStep() = default;

private:
    void WarnAboutAuthoring(Engine::AssetLoadContext& context) const;

    std::string m_StepName;
    bool m_ShowBubble = true;
    float m_BubbleShowDelay = 0.0f;
    TutorialStepType m_StepType = TutorialStepType::TapToContinue;
    float m_TapToContinueDelay = 0.15f;
    Engine::Ptr<ATutorialWaitUntil> m_WaitUntil;
    float m_SecondsToWait = 0.3f;
    bool m_BlockRaycasts = true;
    TutorialOverlayType m_OverlayType = TutorialOverlayType::None;
    float m_SpotlightMaxCornerRadius = 0.0f;
    DataStructures::URectOffset m_SpotlightPadding;
    ReferenceList m_AdditionalSpotlightTargets;
    Engine::Ptr<ATutorialSceneObjectReference> m_DragFrom;
    Engine::Ptr<ATutorialSceneObjectReference> m_DragTo;
    Engine::Ptr<ATutorialSceneObjectReference> m_ClickTarget;
    TutorialPointerClickEvent m_ClickTargetEvent = TutorialPointerClickEvent::Click;
    bool m_SuppressButtonEvents = false;
    ActionList m_ExecuteOnEnter;
    ActionList m_ExecuteOnExit;
    ActionList m_ExecuteOnManualSkip;
    bool m_SkipOnlyIfPreviousSkipped = false;
    ConditionList m_SkipStepIfAnyTrue;
};

} // namespace Vesk::Tutorials

template <> struct Engine::EnumRange<Vesk::Tutorials::TutorialStepType>
{
    static constexpr auto First = Vesk::Tutorials::TutorialStepType::TapToContinue;
    static constexpr auto Last = Vesk::Tutorials::TutorialStepType::ClickButtonWithExpiration;
};
template <> struct Engine::EnumRange<Vesk::Tutorials::TutorialOverlayType>
{
    static constexpr auto First = Vesk::Tutorials::TutorialOverlayType::None;
    static constexpr auto Last = Vesk::Tutorials::TutorialOverlayType::Spotlight;
};
template <> struct Engine::EnumRange<Vesk::Tutorials::TutorialPointerClickEvent>
{
    static constexpr auto First = Vesk::Tutorials::TutorialPointerClickEvent::Click;
    static constexpr auto Last = Vesk::Tutorials::TutorialPointerClickEvent::Down;
};
