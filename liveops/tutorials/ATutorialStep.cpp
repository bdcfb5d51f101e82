/*
 * Loads a tutorial step from authored data, checks that its settings fit together, and describes
 * it in short texts. ReadFields fills the members and then hands them to WarnAboutAuthoring, which
 * reports through the load context and leaves the step as read. The step type drives nearly
 * everything: it picks the task text, the targets a step must have and the rule for its spotlight
 * list. The summary methods read the same members and put a placeholder where something is
 * missing, so they also work on a half-authored step.
 */
#include "liveops/tutorials/ATutorialStep.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "liveops/api/ATutorialSceneObjectReference.h"
#include "liveops/tutorials/ATutorialAction.h"
#include "liveops/tutorials/TutorialWaitUntils.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/text/NumberFormat.h"
#include "presentation/localization/LocalizedString.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::Tutorials
{

namespace
{

// An unset reference gives the text "NULL", so a half-authored drag reads "Drag from NULL to ..."
// instead of dereferencing null.
std::string StepTargetName(const Engine::Ptr<ATutorialSceneObjectReference>& reference)
{
    return reference != nullptr ? reference->Name() : std::string("NULL");
}

// An empty string counts as blank too, since all_of holds for an empty range. The lambda takes
// unsigned char because isspace is undefined for negative char values, which UTF-8 bytes can be.
bool StepTextIsBlank(const std::string& text)
{
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

// The number is the list's size, so null entries count as well: two entries under "OnEnter" give
// "OnEnter (2)".
std::string StepActionsTitle(const char* title, const ATutorialStep::ActionList& actions)
{
    return std::string(title) + " (" + std::to_string(actions.size()) + ")";
}

// The null test comes first so that an unset target never matches an empty entry in the list.
bool StepTargetsContain(const ATutorialStep::ReferenceList& targets,
                        const Engine::Ptr<ATutorialSceneObjectReference>& reference)
{
    return reference != nullptr && std::ranges::find(targets, reference) != targets.end();
}

// Shared by every step's summary (main thread only), so long step lists build their summaries without new buffers.
std::string& StepSummaryBuilder()
{
    // Each call clears the one shared string, so a caller must finish with the reference before
    // the next call and must hand out a copy. Clearing normally keeps the capacity, which is what
    // saves the allocations.
    static std::string builder;
    builder.clear();
    return builder;
}

} // namespace

// Null entries are passed over here, whereas a null start condition blocks a whole step list. With
// no conditions the result is false, so the step is not taken as completed.
bool ATutorialStep::CheckAlreadyCompleted() const
{
    return std::ranges::any_of(m_SkipStepIfAnyTrue, [](const Engine::Ptr<Conditions::ICondition>& condition) {
        return condition != nullptr && condition->Evaluate();
    });
}

std::string ATutorialStep::GetTaskSummary() const
{
    switch (m_StepType)
    {
    case TutorialStepType::TapToContinue:
        return "Tap to continue";
    case TutorialStepType::ClickButton:
        return "Click on " + StepTargetName(m_ClickTarget);
    case TutorialStepType::Drag:
        return "Drag from " + StepTargetName(m_DragFrom) + " to " + StepTargetName(m_DragTo);
    case TutorialStepType::WaitUntil:
        return m_WaitUntil != nullptr ? m_WaitUntil->ToString() : std::string("Wait until NULL");
    case TutorialStepType::WaitForSeconds:
        return "Wait for " + Engine::FormatFixed(m_SecondsToWait, 2) + "s";
    // These types leave the switch for the empty string, which GetStepSummary takes as "no task"
    // and so adds no parentheses.
    case TutorialStepType::None:
    case TutorialStepType::ClickButtonWithExpiration:
        break;
    }
    return {};
}

std::string ATutorialStep::GetStepSummary() const
{
    // A name made only of whitespace is treated as no name, so it cannot yield a summary that
    // looks empty.
    const bool useName = !StepTextIsBlank(m_StepName);
    std::string bubble;
    if (m_ShowBubble)
    {
        const Engine::Ptr<Localization::LocalizedString> message = BubbleMessage();
        // A missing message, an empty one and one whose text comes out empty all end as "<empty
        // bubble>".
        const std::string text = message != nullptr && !message->IsEmpty() ? message->ToString() : std::string();
        bubble = text.empty() ? std::string("<empty bubble>") : "\"" + text + "\"";
    }
    const std::string task = GetTaskSummary();

    // The shared buffer is taken only once the bubble and task texts are ready; a summary built
    // while making them would clear it.
    std::string& summary = StepSummaryBuilder();
    if (useName)
    {
        // Name "Intro", bubble "Hi" and a tap step give: Intro "Hi" (Tap to continue). Without
        // name and bubble the task stands alone, with no parentheses.
        summary += m_StepName;
        if (m_ShowBubble)
            summary += ' ';
    }
    summary += bubble;
    if (!task.empty())
    {
        if (useName || m_ShowBubble)
            summary += " (" + task + ")";
        else
            summary += task;
    }
    if (summary.empty())
        summary = "Empty step";
    // Returning by value copies the text out of the shared buffer, so the next summary cannot
    // change it.
    return summary;
}

std::string ATutorialStep::OnEnterTitle() const { return StepActionsTitle("OnEnter", m_ExecuteOnEnter); }

std::string ATutorialStep::OnExitTitle() const { return StepActionsTitle("OnExit", m_ExecuteOnExit); }

std::string ATutorialStep::OnManualSkipTitle() const { return StepActionsTitle("OnManualSkip", m_ExecuteOnManualSkip); }

// The types labelled "Additional" are the ones for which IsSpotlightTargetsRequired returns false;
// keep both switches in step when a type is added.
std::string ATutorialStep::SpotlightTargetsLabel() const
{
    switch (m_StepType)
    {
    case TutorialStepType::ClickButton:
    case TutorialStepType::Drag:
    case TutorialStepType::ClickButtonWithExpiration:
        return std::string("Additional ") + "Spotlight Targets";
    default:
        return "Spotlight Targets";
    }
}

bool ATutorialStep::IsSpotlightTargetsEmpty() const
{
    // Only the first entry is looked at, so a list of null followed by a real target still counts
    // as empty. ValidateAdditionalSpotlightTargets applies the same test.
    return m_AdditionalSpotlightTargets.empty() || m_AdditionalSpotlightTargets.front() == nullptr;
}

bool ATutorialStep::IsSpotlightTargetsRequired() const
{
    switch (m_StepType)
    {
    case TutorialStepType::ClickButton:
    case TutorialStepType::Drag:
    case TutorialStepType::ClickButtonWithExpiration:
        return false;
    default:
        return true;
    }
}

bool ATutorialStep::ValidateAdditionalSpotlightTargets(const ReferenceList& value, std::string& message,
                                                       std::string& messageKind) const
{
    // Both outputs are cleared first, because an empty message is what marks success below and a
    // reused string could still hold an earlier warning.
    message.clear();
    messageKind.clear();
    switch (m_StepType)
    {
    case TutorialStepType::ClickButton:
    case TutorialStepType::ClickButtonWithExpiration:
        // An empty list passes for click and drag steps; they are warned only about repeating
        // their own targets.
        if (StepTargetsContain(value, m_ClickTarget))
            message = "Click Target becomes a Spotlight Target automatically, adding it manually is unnecessary.";
        break;
    case TutorialStepType::Drag:
        if (StepTargetsContain(value, m_DragFrom) || StepTargetsContain(value, m_DragTo))
            message = "Drag From and Drag To become Spotlight Targets automatically, adding them manually is "
                      "unnecessary.";
        break;
    default:
        if (value.empty() || value.front() == nullptr)
            message = "At least one spotlight target is required for this step type.";
        break;
    }
    if (message.empty())
        return true;
    messageKind = "warning";
    return false;
}

void ATutorialStep::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_StepName", m_StepName);
    context.Read(fields, "_ShowBubble", m_ShowBubble);
    context.ReadNonNegative(fields, "_BubbleShowDelay", m_BubbleShowDelay);
    context.Read(fields, "_StepType", m_StepType);
    context.ReadNonNegative(fields, "_TapToContinueDelay", m_TapToContinueDelay);
    context.ReadPolymorphic(fields, "_WaitUntil", m_WaitUntil);
    context.ReadNonNegative(fields, "_SecondsToWait", m_SecondsToWait);
    context.Read(fields, "_BlockRaycasts", m_BlockRaycasts);
    context.Read(fields, "_OverlayType", m_OverlayType);
    context.Read(fields, "_SpotlightMaxCornerRadius", m_SpotlightMaxCornerRadius);
    context.ReadObject(fields, "_SpotlightPadding",
                       [&](const Engine::Json& padding) { m_SpotlightPadding.ReadFields(padding, context); });
    context.ReadReferenceList(fields, "_AdditionalSpotlightTargets", m_AdditionalSpotlightTargets);
    context.ReadReference(fields, "_DragFrom", m_DragFrom);
    context.ReadReference(fields, "_DragTo", m_DragTo);
    context.ReadReference(fields, "_ClickTarget", m_ClickTarget);
    context.Read(fields, "_ClickTargetEvent", m_ClickTargetEvent);
    context.Read(fields, "_SuppressButtonEvents", m_SuppressButtonEvents);
    context.ReadPolymorphicList(fields, "_ExecuteOnEnter", m_ExecuteOnEnter);
    context.ReadPolymorphicList(fields, "_ExecuteOnExit", m_ExecuteOnExit);
    context.ReadPolymorphicList(fields, "_ExecuteOnManualSkip", m_ExecuteOnManualSkip);
    context.Read(fields, "_SkipOnlyIfPreviousSkipped", m_SkipOnlyIfPreviousSkipped);
    context.ReadPolymorphicList(fields, "_SkipStepIfAnyTrue", m_SkipStepIfAnyTrue);
    // Must follow the reads above, since it weighs the step type against targets and a wait-until
    // that are read after it.
    WarnAboutAuthoring(context);
}

void ATutorialStep::WarnAboutAuthoring(Engine::AssetLoadContext& context) const
{
    constexpr std::string_view failsToStart = "is missing: the step fails when it starts";
    if (m_StepType == TutorialStepType::WaitUntil && m_WaitUntil == nullptr)
        context.Warning("_WaitUntil", "is missing: the step waits until the tutorial is skipped or cancelled");
    // The checks are independent, so a drag step lacking both ends gets two warnings.
    if (IsButtonClickStep() && m_ClickTarget == nullptr)
        context.Warning("_ClickTarget", failsToStart);
    if (IsDragStep() && m_DragFrom == nullptr)
        context.Warning("_DragFrom", failsToStart);
    if (IsDragStep() && m_DragTo == nullptr)
        context.Warning("_DragTo", failsToStart);
    std::string message;
    std::string messageKind;
    // The overlay is tested first, so a step without a spotlight may leave its targets empty
    // without a warning.
    if (HasSpotlight() && !ValidateAdditionalSpotlightTargets(m_AdditionalSpotlightTargets, message, messageKind))
        context.Warning("_AdditionalSpotlightTargets", message);
}

} // namespace Vesk::Tutorials
