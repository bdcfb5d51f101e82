/*
 * Exercises the layers above single actions: controllers and fields that play a sequence, the
 * segments a sequence is built from, and the references that stand for targets bound only while it
 * is built. Most tests move one transform along x and compare its position, the elapsed time or
 * the duration with values worked out by hand, at 64 steps to the second. Tests of faulty input
 * read the log, because such input is mostly reported there while the rest of the sequence is
 * still built.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "ui/statecontrols/valuepresets/ObjectValuePresets.h"
#include "ui/testing/UiFixture.h"
#include "ui/tweens/TweenAnimationController.h"
#include "ui/tweens/TweenAnimationField.h"
#include "ui/tweens/TweenAnimationPreset.h"
#include "ui/tweens/TweenExtensions.h"
#include "ui/tweens/actions/TransformTweenActions.h"
#include "ui/tweens/segments/CallbackTweenSegments.h"
#include "ui/tweens/segments/IntervalTweenSegment.h"
#include "ui/tweens/segments/NestedTweenSegments.h"
#include "ui/tweens/segments/ObjectTweenSegments.h"

namespace TweenModelTests
{

using namespace Vesk::Tweens;
using Engine::GameObject;
using Engine::MakeObject;
using Engine::Ptr;

// A move of the local x to `endValue` over `duration`.
Ptr<TransformLocalMoveXTweenAction> MoveX(float endValue, float duration, float delay = 0.0f)
{
    auto action = MakeObject<TransformLocalMoveXTweenAction>();
    action->m_EndValue = endValue;
    action->SetDuration(duration);
    action->SetDelay(delay);
    return action;
}

// Supplies the transform that the controllers move, made anew for each test.
class TweenModelTest : public Vesk::UI::Testing::UiFixture
{
protected:
    void SetUp() override
    {
        // Has to run first: the objects made after it rely on the environment the base fixture
        // sets up.
        UiFixture::SetUp();
        mover = GameObject::Create("Mover")->transform();
    }

    // A controller on a new object that plays only when asked, moving `mover` along x.
    Ptr<TweenAnimationController> MakeController(float endValue = 10.0f, float duration = 1.0f)
    {
        auto controller = GameObject::Create("Controller")->AddComponent<TweenAnimationController>();
        controller->OnEnableAction = PlayAction::None;
        // Plays once, so that a tween ends after its duration and can be completed.
        controller->Loops = 1;
        controller->Sequence = {MakeObject<ObjectTweenSegment>(mover, MoveX(endValue, duration))};
        return controller;
    }

    float X() const { return mover->localPosition().x; }

    Ptr<Engine::Transform> mover;
};

// Two calls to Play must not leave two sequences moving the same object: the first is killed where
// it stands, its completion callback doesn't run, and the second begins at 0.
TEST_F(TweenModelTest, ASecondPlayKillsTheFirstWithoutItsCompletionAndStartsOver)
{
    auto controller = MakeController();
    auto first = controller->Play();
    int completions = 0;
    first->OnComplete([&completions] { ++completions; });
    Step(32);

    auto second = controller->Play();
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(second->Elapsed(), 0.0f);
    // The controller hands out the running sequence itself, so the new one has replaced the first
    // here.
    EXPECT_EQ(controller->Tween(), second);
}

// Covers both ways to kill with the same steps, once with completion and once without.
TEST_F(TweenModelTest, KillWithCompletionLeavesTheEndValuesAndWithoutLeavesThemWhereTheyAre)
{
    for (bool complete : {true, false})
    {
        // `mover` is shared by both rounds and the first leaves it at 10, the end value; without
        // the reset the second would have no distance to cover.
        mover->SetLocalPosition({0, 0, 0});
        auto controller = MakeController();
        auto tween = controller->Play();
        int completions = 0;
        tween->OnComplete([&completions] { ++completions; });
        Step(32);
        // Recorded after 32 steps, because the second round must leave x exactly here, while the
        // first must take it to 10.
        const float halfway = X();

        controller->Kill(complete);
        EXPECT_EQ(X(), complete ? 10.0f : halfway) << complete;
        EXPECT_EQ(completions, complete ? 1 : 0) << complete;
        EXPECT_EQ(controller->Tween(), nullptr);
        EXPECT_FALSE(controller->IsPlaying());
    }
}

// SetToEnd has to build a sequence to know the end values, but must not keep it: afterwards the
// field has no tween and counts as inactive.
TEST_F(TweenModelTest, SetToEndWithoutAnEarlierPlayLeavesTheEndStateAndNoSequence)
{
    TweenAnimationField field;
    field.Segments = {MakeObject<ObjectTweenSegment>(mover, MoveX(7.0f, 1.0f))};

    field.SetToEnd();

    EXPECT_EQ(X(), 7.0f);
    EXPECT_EQ(field.Tween(), nullptr);
    EXPECT_FALSE(field.IsActive());
}

// Tells two settings apart. The offset skips part of the sequence, while the start delay holds it
// back without adding to its duration.
TEST_F(TweenModelTest, AnOffsetStartsTheSequenceThatFarInAndAStartDelayOnlyDelaysIt)
{
    auto controller = MakeController(20.0f, 2.0f);
    controller->Offset = 0.5f;
    controller->StartDelay = 0.25f;

    auto tween = controller->Play();
    // The offset applies at once, before any step: 0.5 of 2 seconds is a quarter, and a quarter of
    // the way to 20 is 5.
    EXPECT_FLOAT_EQ(tween->Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    EXPECT_FLOAT_EQ(tween->Duration(), 2.0f);

    Step(16); // the delay
    EXPECT_FLOAT_EQ(X(), 5.0f);
    // 64 steps are one second, added to the offset: 0.5 + 1 = 1.5. The delay is not part of the
    // elapsed time.
    Step(64);
    EXPECT_FLOAT_EQ(tween->Elapsed(), 1.5f);
}

// A controller synced to the clock starts as far in as if it had been running since time 0. A
// clock at 5 seconds puts a single run of 2 seconds at 1, the remainder, and an endless one at 5.
TEST_F(TweenModelTest, GlobalTimeSyncAlignsToTheClockAndSkipsASequenceWithoutLength)
{
    // Moves the clock on first; near time 0 an aligned sequence would look the same as one that
    // starts at the beginning.
    StepSeconds(5.0);
    const float now = Engine::Time::time();
    struct Case
    {
        const char* name;
        int loops;
        bool empty;
        float expected;
    } cases[] = {
        {"two seconds", 1, false, std::fmod(now, 2.0f)},
        {"endless", -1, false, now},
        {"no length", 1, true, 0.0f},
    };
    for (const Case& test : cases)
    {
        auto controller = MakeController(10.0f, 2.0f);
        // An empty sequence has a duration of 0, and a remainder by 0 is NaN, so for this row the
        // alignment has to be skipped and the elapsed time stay 0.
        if (test.empty)
            controller->Sequence.clear();
        controller->Loops = test.loops;
        controller->SyncWithGlobalTime = true;

        auto tween = controller->Play();
        EXPECT_FALSE(std::isnan(tween->Elapsed())) << test.name;
        EXPECT_FLOAT_EQ(tween->Elapsed(), test.expected) << test.name;
        // Ends the tween before the next row, whose controller moves the same transform.
        controller->Kill(false);
    }
}

// Resuming must go on with the same tween object, while a restart must make another one, so the
// test compares pointers.
TEST_F(TweenModelTest, PlayOrResumeResumesAPausedSequenceAndTheDefaultsRestartOnEnable)
{
    auto controller = MakeController();
    auto tween = controller->Play();
    Step(16);
    controller->Pause();
    EXPECT_TRUE(controller->IsPaused());

    controller->ExecutePlayAction(PlayAction::PlayOrResume);
    EXPECT_EQ(controller->Tween(), tween);
    EXPECT_TRUE(controller->IsPlaying());

    controller->OnEnableAction = PlayAction::PlayOrRestart;
    // Disabling has to stop the playback, and enabling again runs OnEnableAction, which now asks
    // for a restart.
    controller->gameObject()->SetActive(false);
    EXPECT_TRUE(controller->IsPaused() || !controller->IsPlaying());
    controller->gameObject()->SetActive(true);
    EXPECT_NE(controller->Tween(), tween);
    // The cast makes a value outside the enum, which has to be refused with an exception and not
    // ignored.
    EXPECT_THROW(controller->ExecuteStopAction(static_cast<StopAction>(9)), Engine::ArgumentOutOfRangeException);
}

// A tween that is killed with completion ends twice, once by completing and once by being killed,
// so the callback runs two times unless retriggering is prevented. Without completion only the
// kill is left, and both settings give 1.
TEST_F(TweenModelTest, OnEndedRunsOnceWithPreventRetriggerAndAtEachEndWithout)
{
    struct Case
    {
        bool preventRetrigger;
        bool complete;
        int expected;
    } cases[] = {{false, true, 2}, {true, true, 1}, {false, false, 1}, {true, false, 1}};
    for (const Case& test : cases)
    {
        auto tween = MoveX(3.0f, 1.0f)->GetTween(mover);
        int ended = 0;
        TweenExtensions::OnEnded(*tween, [&ended] { ++ended; }, test.preventRetrigger);
        tween->Kill(test.complete);
        EXPECT_EQ(ended, test.expected) << test.preventRetrigger << test.complete;
    }
}

// Adds a reference named "Slot" that accepts a Transform and has nothing bound to it. The name and
// the type turn up in the expected log messages.
class ReferenceSegmentTest : public TweenModelTest
{
protected:
    void SetUp() override
    {
        TweenModelTest::SetUp();
        slot = MakeObject<TweenObjectReference>();
        slot->SetName("Slot");
        slot->SetValueType(std::type_index(typeid(Engine::Transform)));
    }

    Ptr<TweenObjectReference> slot;
};

// An interval in place of the missing tween keeps the timing of what follows: a delay of 0.2 and a
// duration of 0.5 give 0.7. That matters only where the segment takes up time of its own, so
// joined and inserted segments add nothing.
TEST_F(ReferenceSegmentTest, AnUnboundReferenceFollowsItsInvalidTargetAction)
{
    struct Case
    {
        InvalidTargetAction action;
        TweenAdditionType operation;
        float expectedDuration;
        int errors;
    } cases[] = {
        {InvalidTargetAction::ReplaceWithInterval, TweenAdditionType::Append, 0.7f, 0},
        {InvalidTargetAction::ReplaceWithInterval, TweenAdditionType::Prepend, 0.7f, 0},
        {InvalidTargetAction::ReplaceWithInterval, TweenAdditionType::Join, 0.0f, 0},
        {InvalidTargetAction::ReplaceWithInterval, TweenAdditionType::Insert, 0.0f, 0},
        {InvalidTargetAction::Ignore, TweenAdditionType::Append, 0.0f, 0},
        {InvalidTargetAction::LogError, TweenAdditionType::Append, 0.0f, 1},
    };
    for (const Case& test : cases)
    {
        // The errors are counted per row, so those of earlier rows have to go.
        log().Clear();
        auto segment = MakeObject<ObjectReferenceTweenSegment>(slot, MoveX(1.0f, 0.5f, 0.2f));
        segment->SetInvalidAction(test.action);
        segment->SetOperation(test.operation);
        // A new, empty sequence, so its duration afterwards is just what the segment added.
        auto sequence = Engine::Tweens::NewSequence();

        segment->AddToSequence(sequence);

        EXPECT_NEAR(sequence->Duration(), test.expectedDuration, 1e-6f) << static_cast<int>(test.operation);
        EXPECT_EQ(log().Count(Engine::LogLevel::Error, "Invalid target 'Slot' in tween segment!"), test.errors);
    }
    // Without any reference there is no name to report, and the message says 'Unknown' instead.
    auto orphan = MakeObject<ObjectReferenceTweenSegment>(nullptr, MoveX(1.0f, 0.5f));
    orphan->SetInvalidAction(InvalidTargetAction::LogError);
    orphan->AddToSequence(Engine::Tweens::NewSequence());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "Invalid target 'Unknown' in tween segment!"), 1);
}

TEST_F(ReferenceSegmentTest, TheSummaryNamesTheOperationAndAnInsertionsPosition)
{
    ObjectReferenceTweenSegment segment;
    // Only an insertion has a position of its own, so only its summary shows one.
    segment.SetOperation(TweenAdditionType::Insert, 0.25f);
    EXPECT_EQ(segment.GetSummaryPrefix(), "Insert (0.25s)");
    segment.SetOperation(TweenAdditionType::Join);
    EXPECT_EQ(segment.GetSummaryPrefix(), "Join");
    EXPECT_THROW(TweenAdditionTypeExtensions::GetSummaryPrefix(static_cast<TweenAdditionType>(7), 0.0f),
                 Engine::ArgumentOutOfRangeException);
}

TEST_F(ReferenceSegmentTest, ABindingOfTheWrongKindOrNoneIsLoggedAndLeavesTheReferenceUnbound)
{
    Ptr<Engine::Object> bound;
    // The binding is refused when it is set, not when it is read: a GameObject is no Transform, so
    // the error is logged and the slot stays empty.
    slot->SetTempValue(GameObject::Create("Wrong"));
    EXPECT_FALSE(slot->TryGetTempValue(bound));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error,
                          "[TweenObjectReference] GameObject is not compatible with the defined value type Transform"),
              1);

    // Null counts as a lesser matter than a wrong type, and is logged as a warning.
    slot->SetTempValue(nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, "[TweenObjectReference] Value is null for type Transform"), 1);

    slot->SetTempValue(mover);
    EXPECT_TRUE(slot->TryGetTempValue(bound));
    EXPECT_EQ(bound, mover);
}

// Of two presets that would each deactivate an object, only the one whose reference is bound takes
// effect, and it does so when playback reaches the segment.
TEST_F(ReferenceSegmentTest, AStateSegmentAppliesOnlyTheBoundPresetsToWhatWasBoundAtBuildTime)
{
    using Vesk::StateControls::StateChange::StateValuePresets::SceneObjectActivePreset;
    auto other = MakeObject<TweenObjectReference>();
    other->SetValueType(std::type_index(typeid(GameObject)));
    // Replaces the Transform type from SetUp, since this test binds a GameObject.
    slot->SetValueType(std::type_index(typeid(GameObject)));
    auto shown = GameObject::Create("Shown");
    auto segment = MakeObject<ObjectReferenceStateTweenSegment>(ObjectReferenceStateTweenSegment::PresetList{
        MakeObject<ObjectReferenceStatePreset>(
            slot, ObjectReferenceStatePreset::ValuePresetList{MakeObject<SceneObjectActivePreset>(false)}),
        MakeObject<ObjectReferenceStatePreset>(
            other, ObjectReferenceStatePreset::ValuePresetList{MakeObject<SceneObjectActivePreset>(false)})});
    auto controller = MakeController();
    // Comes after the controller's move of one second, so the preset is due at step 64.
    controller->Sequence.push_back(segment);
    controller->References = std::make_shared<TweenObjectReferenceValueSet>(
        std::vector<TweenObjectReferenceValueSet::ReferencePreset>{{slot, shown}});

    controller->Play();
    Ptr<Engine::Object> bound;
    EXPECT_FALSE(slot->TryGetTempValue(bound)); // bindings live only while the sequence is built
    EXPECT_TRUE(shown->activeSelf());
    // The slot is already unbound by now, so the object can only be found because the segment took
    // it from the slot while the sequence was being built.
    Step(65);
    EXPECT_FALSE(shown->activeSelf());
}

// A preset that contains itself would otherwise build its sequence without end. Only the inner
// copy is dropped: the interval of 0.5 beside it still counts.
TEST_F(ReferenceSegmentTest, APresetThatIncludesItselfIsLoggedInsteadOfRecursing)
{
    auto preset = MakeObject<TweenAnimationPreset>();
    preset->SetName("Loop");
    preset->SetSegments({MakeObject<IntervalTweenSegment>(0.5f), MakeObject<PresetTweenSegment>(preset)});

    auto sequence = preset->CreateSequence();

    ASSERT_NE(sequence, nullptr);
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.5f);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error,
                          "[TweenAnimationPreset] 'Loop' includes itself; the inner copy is left out"),
              1);
    preset->SetSegments({}); // the preset holds itself through its segment
}

// Two moves of one second last 1 second together when the second is joined; appended, they would
// take 2.
TEST_F(ReferenceSegmentTest, AJoinedSequenceSegmentRunsInParallelAndCopiesAreDeep)
{
    auto other = GameObject::Create("Other")->transform();
    auto group = MakeObject<SequenceTweenSegment>(
        std::vector<Ptr<ITweenSegment>>{MakeObject<ObjectTweenSegment>(other, MoveX(4.0f, 1.0f))},
        TweenAdditionType::Join, 0.0f);
    auto sequence = Engine::Tweens::NewSequence();
    MakeObject<ObjectTweenSegment>(mover, MoveX(2.0f, 1.0f))->AddToSequence(sequence);
    group->AddToSequence(sequence);
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.0f);

    auto copy = TweenSegmentExtensions::GetCopy(group);
    auto copiedChild = std::dynamic_pointer_cast<ObjectTweenSegment>(copy->GetChildSegments()[0]);
    // Changes an action two levels down in the copy. The original keeping its 1 second shows that
    // the children and their actions were copied, not shared.
    copiedChild->ObjectAction()->SetDuration(9.0f);
    auto originalChild = std::dynamic_pointer_cast<ObjectTweenSegment>(group->GetChildSegments()[0]);
    EXPECT_EQ(originalChild->ObjectAction()->Duration(), 1.0f);
    EXPECT_NE(copiedChild, originalChild);
}

// Takes authored data the whole way, from JSON files through the database and a bound reference to
// a moving transform.
TEST_F(ReferenceSegmentTest, AnAuthoredPresetLoadsAndAnimatesTheObjectBoundToItsReference)
{
    Write("Slot.json", R"({"$type": "Vesk.Tweens.TweenObjectReference",
        "_ValueType": {"_ClassRef": ")" +
                           ClassRef(typeid(Engine::Transform)) + R"("}})");
    Write("Slide.json", R"({"$type": "Vesk.Tweens.TweenAnimationPreset", "_Sequence": {"_Segments": [
        {"$type": "Vesk.Tweens.ObjectReferenceTweenSegment", "_Target": {"$ref": "Slot"},
         "_ObjectAction": {"$type": "Vesk.Tweens.TransformLocalMoveXTweenAction", "_Duration": 0.5, "_EndValue": 8,
                           "_Ease": {"_Ease": 6}}},
        {"$type": "Vesk.Tweens.IntervalTweenSegment", "_Interval": 0.25}]}})");
    // Both files are written before this call, because "Slide" refers to "Slot" by name.
    database->LoadAll();
    ASSERT_TRUE(database->FailedFiles().empty());
    auto preset = database->Get<TweenAnimationPreset>("Slide");
    auto reference = database->Get<TweenObjectReference>("Slot");
    ASSERT_NE(preset, nullptr);

    auto controller = MakeController();
    controller->Sequence = {MakeObject<PresetTweenSegment>(preset)};
    controller->References = std::make_shared<TweenObjectReferenceValueSet>(
        std::vector<TweenObjectReferenceValueSet::ReferencePreset>{{reference, mover}});
    auto tween = controller->Play();
    // 0.5 for the move and 0.25 for the interval.
    EXPECT_FLOAT_EQ(tween->Duration(), 0.75f);
    // 32 steps are exactly the 0.5 seconds of the move, so x is at its end value while the
    // interval still has to run.
    Step(32);
    EXPECT_FLOAT_EQ(X(), 8.0f);

    auto segment = std::dynamic_pointer_cast<ObjectReferenceTweenSegment>(preset->GetSegments()[0]);
    EXPECT_EQ(segment->ObjectAction()->Ease().EaseFunction(), Engine::Ease::OutQuad);
    // The reference has to resolve to the very object the database returns; a copy would not see
    // what is bound to the other.
    EXPECT_EQ(segment->Target(), reference);
}

// A negative time is an error of the whole asset: the preset is not loaded at all, and the message
// gives the path to the field and the number found.
TEST_F(ReferenceSegmentTest, AnAuthoredNegativeDurationDelayOrIntervalFailsItsPreset)
{
    struct Case
    {
        const char* segment;
        const char* error;
    };
    const Case cases[] = {
        {R"({"$type": "Vesk.Tweens.ObjectTweenSegment",
             "_ObjectAction": {"$type": "Vesk.Tweens.TransformLocalMoveXTweenAction", "_Duration": -0.5}})",
         "field '_Sequence._Segments[0]._ObjectAction._Duration' must be 0 or more, found -0.5"},
        {R"({"$type": "Vesk.Tweens.ObjectTweenSegment",
             "_ObjectAction": {"$type": "Vesk.Tweens.TransformLocalMoveXTweenAction", "_Delay": -1}})",
         "field '_Sequence._Segments[0]._ObjectAction._Delay' must be 0 or more, found -1"},
        {R"({"$type": "Vesk.Tweens.IntervalTweenSegment", "_Interval": -0.25})",
         "field '_Sequence._Segments[0]._Interval' must be 0 or more, found -0.25"},
    };
    for (const Case& c : cases)
    {
        log().Clear();
        // All rows write the same file name, so the database is emptied to keep one row's result
        // out of the next.
        database->Clear();
        // Wraps the row's segment as the only entry of a preset, which is why the expected paths
        // all go through `_Segments[0]`.
        Write("Bad.json", std::string(R"({"$type": "Vesk.Tweens.TweenAnimationPreset", "_Sequence": {"_Segments": [)") +
                              c.segment + "]}}");
        database->LoadAll();
        EXPECT_EQ(database->Find("Bad"), nullptr) << c.segment;
        EXPECT_TRUE(log().ContainsFragment(std::string("Asset 'Bad.json': ") + c.error)) << c.segment;
    }
}

} // namespace TweenModelTests
