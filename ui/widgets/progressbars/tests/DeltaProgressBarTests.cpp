/*
 * Checks how a delta bar behaves over time by stepping frames and reading its two fills. On a gain
 * the delta part shows the new value at once and the main part runs after it; on a loss the main
 * part drops at once and the delta part runs down. Several tests repeat their steps in float mode,
 * where the bar keeps its animation in `FloatSequenceAction` instead of `SequenceAction`, and
 * expect the same results. The last test ties a percentage label to such a bar.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/widgets/progressbars/ProgressBarPercentageDisplay.h"
#include "ui/widgets/progressbars/tests/ProgressBarTestSupport.h"

namespace ProgressBarTests::DeltaBarTests
{

// The colours expected on the delta part: green for a gain or no change, red for a loss.
const Color Green{0.0f, 1.0f, 0.0f, 1.0f};
const Color Red{1.0f, 0.0f, 0.0f, 1.0f};

class DeltaBarTest : public BarFixture
{
};

// Frames of 1/64 s: the 0.2 s delay is over in the 13th, the 1 s animation ends 64 frames later.
constexpr int DelayFrames = 13;

TEST_F(DeltaBarTest, AChangeShowsBothFillsAtOnceAndTheAnimatingOneFollowsAfterTheDelay)
{
    // One change starting from 0.5, with what must be visible before a frame has passed.
    // `mainAnimates` tells which of the two fills runs afterwards; the other is already at its
    // target.
    struct Case
    {
        float to;
        float mainAtOnce;
        float deltaAtOnce;
        Color colour;
        bool mainAnimates;
    };
    const Case cases[] = {{0.8f, 0.5f, 0.8f, Green, true}, {0.3f, 0.3f, 0.5f, Red, false}};
    for (const bool floatMode : {false, true})
    {
        for (const Case& change : cases)
        {
            SCOPED_TRACE(testing::Message() << "float mode " << floatMode << ", to " << change.to);
            DeltaBar rig = MakeDeltaBar(0.5f, floatMode);
            EXPECT_FLOAT_EQ(rig.main->fillAmount(), 0.5f);

            rig.bar->Progress(change.to);
            EXPECT_FLOAT_EQ(rig.main->fillAmount(), change.mainAtOnce);
            EXPECT_FLOAT_EQ(rig.delta->fillAmount(), change.deltaAtOnce);
            EXPECT_EQ(rig.delta->color(), change.colour);
            const auto& moving = change.mainAnimates ? rig.main : rig.delta;

            // 12 frames are 0.1875 s, still inside the 0.2 s delay, so the running fill must not
            // have moved.
            Step(DelayFrames - 1);
            EXPECT_FLOAT_EQ(moving->fillAmount(), 0.5f);
            // Half the duration in: out-quadratic easing has covered three quarters of the way.
            Step(1 + 32);
            // For the gain this is 0.5 + 0.3 × 0.75 = 0.725, for the loss 0.5 - 0.2 × 0.75 = 0.35.
            // The tolerance takes up the part of the 13th frame that lies past the delay.
            EXPECT_NEAR(moving->fillAmount(), 0.5f + (change.to - 0.5f) * 0.75f, 0.01f);
            // Brings the count to 79 frames, two more than the 13 + 64 that the delay and the
            // animation take.
            Step(34);
            EXPECT_FLOAT_EQ(rig.main->fillAmount(), change.to);
            EXPECT_FLOAT_EQ(rig.delta->fillAmount(), change.to);
            EXPECT_FLOAT_EQ(rig.bar->DisplayedProgress(), change.to);
            // Shown value caught up: the colour controller counts that as no loss.
            EXPECT_EQ(rig.delta->color(), Green);
            // Removes the bar before the next round builds its own.
            DestroyImmediate(rig.object.get());
        }
    }
}

TEST_F(DeltaBarTest, ASmallChangeJumpsAtRestAndJoinsARunningAnimation)
{
    for (const bool floatMode : {false, true})
    {
        SCOPED_TRACE(floatMode);
        DeltaBar rig = MakeDeltaBar(0.5f, floatMode);
        // A step of 0.005 is small enough to be shown without an animation, so neither kind of
        // action gets created.
        rig.bar->Progress(0.505f);
        EXPECT_FLOAT_EQ(rig.bar->DisplayedProgress(), 0.505f);
        EXPECT_FLOAT_EQ(rig.main->fillAmount(), 0.505f);
        EXPECT_EQ(rig.bar->SequenceAction(), nullptr);
        EXPECT_EQ(rig.bar->FloatSequenceAction(), nullptr);

        rig.bar->Progress(0.8f);
        Step(DelayFrames + 20);
        // 20 frames into the 64 of the animation, so the shown value lies strictly between 0.505
        // and 0.8.
        const float midway = rig.bar->DisplayedProgress();
        EXPECT_GT(midway, 0.505f);
        // Again a step of 0.005, but this time an animation is running. Jumping here would make
        // the bar skip from midway straight to the end.
        rig.bar->Progress(0.805f);
        // No jump under the running animation: it goes on to the new value.
        EXPECT_NEAR(rig.bar->DisplayedProgress(), midway, 0.001f);
        StepSeconds(2.0);
        EXPECT_FLOAT_EQ(rig.bar->DisplayedProgress(), 0.805f);
        EXPECT_FLOAT_EQ(rig.main->fillAmount(), 0.805f);
        DestroyImmediate(rig.object.get());
    }
}

TEST_F(DeltaBarTest, StaticProgressKeepsTheGainedPartShown)
{
    DeltaBar rig = MakeDeltaBar(0.5f);
    rig.bar->StaticProgress(0.8f);
    // Far longer than the delay and the animation together, so a main fill still at 0.5 shows that
    // no run was started.
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(rig.main->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(rig.delta->fillAmount(), 0.8f);
    // The bar still counts as animating after a static change, which is why the flag has to go off
    // and on below to start the run.
    EXPECT_TRUE(rig.bar->Animate());

    // Switching animation off and on again runs the shown value to the value.
    rig.bar->Animate(false);
    rig.bar->Animate(true);
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(rig.main->fillAmount(), 0.8f);
}

TEST_F(DeltaBarTest, JumpToProgressStopsTheAnimationAndAnimationsReuseTheirAction)
{
    for (const bool floatMode : {false, true})
    {
        SCOPED_TRACE(floatMode);
        DeltaBar rig = MakeDeltaBar(0.2f, floatMode);
        rig.bar->Progress(0.9f);
        // Interrupts the run 10 frames after the delay, with the shown value somewhere between 0.2
        // and 0.9.
        Step(DelayFrames + 10);
        rig.bar->JumpToProgress(0.4f);
        // The interrupted run had at most 54 frames left, so 80 would have carried the fills on to
        // 0.9 had it not been stopped.
        Step(80);
        EXPECT_FLOAT_EQ(rig.bar->DisplayedProgress(), 0.4f);
        EXPECT_FLOAT_EQ(rig.main->fillAmount(), 0.4f);
        EXPECT_FLOAT_EQ(rig.delta->fillAmount(), 0.4f);

        // The two modes return different pointer types, so both are converted to the common
        // interface to be compared as plain addresses.
        const Vesk::SequenceActions::ISequenceAction* first =
            floatMode ? static_cast<const Vesk::SequenceActions::ISequenceAction*>(rig.bar->FloatSequenceAction().get())
                      : rig.bar->SequenceAction().get();
        rig.bar->Progress(0.1f);
        StepSeconds(2.0);
        // From 0.4 to 0.1 is a loss, so the delta fill is the one that arrives last.
        EXPECT_FLOAT_EQ(rig.delta->fillAmount(), 0.1f);
        const Vesk::SequenceActions::ISequenceAction* second =
            floatMode ? static_cast<const Vesk::SequenceActions::ISequenceAction*>(rig.bar->FloatSequenceAction().get())
                      : rig.bar->SequenceAction().get();
        EXPECT_EQ(first, second);
        DestroyImmediate(rig.object.get());
    }
}

TEST_F(DeltaBarTest, FromToShowsTheChangeFromTheGivenValue)
{
    DeltaBar rig = MakeDeltaBar(0.9f);
    // The second argument is the change, not the end: 0.2 + 0.3 = 0.5. The 0.9 that the bar held
    // before plays no part in what is shown.
    rig.bar->SetProgressFromToDelta(0.2f, 0.3f);
    EXPECT_FLOAT_EQ(rig.bar->Progress(), 0.5f);
    EXPECT_FLOAT_EQ(rig.main->fillAmount(), 0.2f);
    EXPECT_FLOAT_EQ(rig.delta->fillAmount(), 0.5f);
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(rig.main->fillAmount(), 0.5f);
}

TEST_F(DeltaBarTest, WithoutASequencerTheBarDoesNotMoveButStillReports)
{
    // Removed before the bar is made, so that the bar never has a sequencer to run on.
    DestroyImmediate(sequencer->gameObject().get());
    Step(1);
    DeltaBar rig = MakeDeltaBar(0.5f);
    int changes = 0;
    rig.bar->OnChangeEvent().AddListener([&changes](const Ptr<AProgressBarController>&) { ++changes; });
    // Drops what the setup logged, so the empty log expected at the end covers the change alone.
    log().Clear();
    rig.bar->Progress(0.8f);
    StepSeconds(2.0);
    EXPECT_EQ(changes, 1);
    // The fill keeps the old value although the listener was called: reporting a change does not
    // depend on showing it.
    EXPECT_FLOAT_EQ(rig.main->fillAmount(), 0.5f);
    EXPECT_TRUE(log().Messages().empty());
}

TEST_F(DeltaBarTest, APercentageLabelRunsToTheValueOfAnAnimatingBarWhileShown)
{
    DeltaBar rig = MakeDeltaBar(0.5f);
    auto labelObject = GameObject::Create("Label");
    // Kept inactive while the component gets its label and bar, because showing it subscribes to
    // the bar and writes the first text.
    labelObject->SetActive(false);
    auto percentage = labelObject->AddComponent<ProgressBarPercentageDisplay>();
    percentage->ValueText = labelObject->AddComponent<RichTextLabel>();
    percentage->ProgressBarController = rig.bar;
    labelObject->SetActive(true);
    EXPECT_EQ(percentage->ValueText->text(), "50%");

    rig.bar->Progress(0.8f);
    // Half a second, short of the one second that the number needs, so the text must be between
    // the two ends.
    Step(32);
    const std::string midway = percentage->ValueText->text();
    EXPECT_NE(midway, "50%");
    EXPECT_NE(midway, "80%");
    StepSeconds(1.0);
    EXPECT_EQ(percentage->ValueText->text(), "80%");

    // Hidden, it no longer follows; not animating, it shows the value at once.
    labelObject->SetActive(false);
    rig.bar->JumpToProgress(0.1f);
    // The bar jumped to 0.1 while the label was hidden, and the old text stayed.
    EXPECT_EQ(percentage->ValueText->text(), "80%");
    rig.bar->Animate(false);
    labelObject->SetActive(true);
    // No frame is stepped after this change, so the text has to be written during the call.
    rig.bar->Progress(0.25f);
    EXPECT_EQ(percentage->ValueText->text(), "25%");
}

} // namespace ProgressBarTests::DeltaBarTests
