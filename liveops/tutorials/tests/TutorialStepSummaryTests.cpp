/*
 * Checks the texts a tutorial step gives about itself: its one-line summary, the titles that count
 * its actions, and the warning and label for its spotlight targets. Steps are built directly,
 * without a manager or a scene, since their own fields are enough for these texts. Both tests hold
 * a table of steps or settings against the exact wording expected.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/tutorials/TutorialWaitUntils.h"
#include "liveops/tutorials/tests/TutorialTestSupport.h"
#include "view/views/ViewIdentifier.h"

namespace TutorialStepSummaryTests
{

using namespace Vesk::Tutorials;
using namespace Vesk::Tutorials::Testing;
using Type = TutorialStepType;

// A bubble text that reads the same in every language.
class FixedText final : public Vesk::Localization::LocalizedString
{
public:
    // ToString returns the stored text, so the key given to the base class does not show up in a
    // summary.
    explicit FixedText(std::string text) : LocalizedString("Tutorial/Hello"), _text(std::move(text)) {}
    std::string ToString() const override { return _text; }

private:
    std::string _text;
};

class TutorialStepSummaryTest : public ::testing::Test
{
protected:
    static Engine::Ptr<TestStep> Make(Type type, const std::string& name = {}, bool bubble = false,
                                      const std::string& text = {})
    {
        auto step = Engine::MakeObject<TestStep>();
        step->SetStepType(type);
        step->SetStepName(name);
        step->SetShowBubble(bubble);
        // An empty text leaves Message null, which is how a case gets a bubble that is shown but
        // has no words.
        if (!text.empty())
        {
            step->Message = Engine::MakeObject<FixedText>(text);
        }
        return step;
    }
    static Engine::Ptr<TutorialGameObjectReference> Ref(const std::string& name)
    {
        auto reference = Engine::MakeObject<TutorialGameObjectReference>();
        // Only the name is set, since a summary names the reference and needs no scene object
        // behind it.
        reference->SetName(name);
        return reference;
    }
};

TEST_F(TutorialStepSummaryTest, AStepSummarisesItsNameBubbleAndTaskInOneLine)
{
    auto view = Engine::MakeObject<Vesk::View::ViewIdentifier>();
    view->SetName("Shop");
    auto waitShow = Engine::MakeObject<TutorialWaitUntilShow>();
    waitShow->SetViewIdentifier(view);
    auto click = Make(Type::ClickButton);
    click->SetClickTarget(Ref("Play"));
    auto drag = Make(Type::Drag);
    drag->SetDragFrom(Ref("Gear"));
    auto waitFor = Make(Type::WaitForSeconds);
    waitFor->SetSecondsToWait(1.5f);
    // A name of blanks counts as no name, so the summary is expected to begin with the task
    // itself.
    auto waitUntil = Make(Type::WaitUntil, "  ");
    waitUntil->SetWaitUntil(waitShow);

    struct Case
    {
        Engine::Ptr<TestStep> step;
        std::string summary;
    };
    // The parts come in the order name, quoted bubble text, task. The task stands in brackets once
    // something precedes it and bare when alone. A reference that is not set reads as NULL, and
    // seconds get two decimals, so 1.5 gives "1.50s". ClickButtonWithExpiration adds no task text
    // here.
    const std::vector<Case> cases = {
        {Make(Type::TapToContinue), "Tap to continue"},
        {Make(Type::TapToContinue, "Intro"), "Intro (Tap to continue)"},
        {Make(Type::None), "Empty step"},
        {Make(Type::None, "Intro"), "Intro"},
        {Make(Type::None, {}, true), "<empty bubble>"},
        {Make(Type::TapToContinue, "Intro", true, "Hi"), "Intro \"Hi\" (Tap to continue)"},
        {Make(Type::ClickButtonWithExpiration, "Intro", true, "Hi"), "Intro \"Hi\""},
        {Make(Type::TapToContinue, {}, true, "Hi"), "\"Hi\" (Tap to continue)"},
        {waitFor, "Wait for 1.50s"},
        {click, "Click on Play"},
        {drag, "Drag from Gear to NULL"},
        {waitUntil, "Wait until show of Shop"},
        {Make(Type::WaitUntil), "Wait until NULL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.step->GetStepSummary(), c.summary);
}

TEST_F(TutorialStepSummaryTest, TitlesCountActionsAndSpotlightTargetChecksWarnByStepType)
{
    auto step = Make(Type::TapToContinue);
    // The title counts entries, null ones included, so two nulls give "(2)".
    step->SetExecuteOnEnter({nullptr, nullptr});
    EXPECT_EQ(step->OnEnterTitle(), "OnEnter (2)");
    EXPECT_EQ(step->OnExitTitle(), "OnExit (0)");
    EXPECT_EQ(step->OnManualSkipTitle(), "OnManualSkip (0)");

    const auto play = Ref("Play");
    const auto gear = Ref("Gear");
    struct Case
    {
        Type type;
        ATutorialStep::ReferenceList targets;
        std::string warning;
        std::string label;
    };
    // Each step checked has Play as click target and Gear as drag start, whatever its type. A
    // listed reference brings a warning only if the type itself uses it: Play does for
    // ClickButton, but Gear does not for ClickButtonWithExpiration, nor Play for WaitUntil. A list
    // holding only null counts as empty, hence the warning for TapToContinue.
    const std::vector<Case> cases = {
        {Type::ClickButton,
         {play},
         "Click Target becomes a Spotlight Target automatically, adding it manually is unnecessary.",
         "Additional Spotlight Targets"},
        {Type::ClickButtonWithExpiration, {gear}, "", "Additional Spotlight Targets"},
        {Type::Drag,
         {gear},
         "Drag From and Drag To become Spotlight Targets automatically, adding them manually is unnecessary.",
         "Additional Spotlight Targets"},
        {Type::TapToContinue,
         {nullptr},
         "At least one spotlight target is required for this step type.",
         "Spotlight Targets"},
        {Type::WaitUntil, {play}, "", "Spotlight Targets"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto checked = Make(c.type);
        checked->SetClickTarget(play);
        checked->SetDragFrom(gear);
        std::string message;
        std::string kind;
        // The check returns true when it has nothing to warn of, and both texts are then empty.
        EXPECT_EQ(checked->ValidateAdditionalSpotlightTargets(c.targets, message, kind), c.warning.empty());
        EXPECT_EQ(message, c.warning);
        EXPECT_EQ(kind, c.warning.empty() ? "" : "warning");
        EXPECT_EQ(checked->SpotlightTargetsLabel(), c.label);
        EXPECT_EQ(checked->IsSpotlightTargetsRequired(), c.label == "Spotlight Targets");
    }
}

} // namespace TutorialStepSummaryTests
