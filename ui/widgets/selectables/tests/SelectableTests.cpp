/*
 * Checks the enhanced selectables and the tween transition from a state change down to the moved
 * object. The first group attaches a recording transition to real buttons and toggles, to see
 * which states reach it and in what order. The second drives TweenSelectableTransition, mostly
 * directly, against a preset whose end positions identify the state, so the x position alone tells
 * which animation ran and how far. The last test loads the same types from authored files.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/Prefab.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/PointerEventData.h"
#include "ui/testing/UiFixture.h"
#include "ui/tweens/TweenObjectReference.h"
#include "ui/tweens/actions/TransformTweenActions.h"
#include "ui/tweens/segments/ObjectTweenSegments.h"
#include "ui/widgets/selectables/EnhancedButton.h"
#include "ui/widgets/selectables/EnhancedToggle.h"
#include "ui/widgets/selectables/TweenSelectableTransition.h"

namespace SelectableTestSupport
{

using namespace Engine;
using namespace Vesk::CustomUI;
using Vesk::Tweens::ObjectReferenceTweenSegment;
using Vesk::Tweens::TransformLocalMoveXTweenAction;
using Vesk::Tweens::TweenObjectReference;
using Vesk::Tweens::TweenObjectReferenceValueSet;

// A custom transition that records each call and the tint the selectable's own transition had given by then.
class RecordingTransition final : public ASelectableTransition
{
public:
    struct Call
    {
        SelectionState state;
        bool instant;
        Color tintSoFar;
    };
    std::vector<Call> calls;
    // Weak, so the recorder does not keep the image alive; without an image a default Color is
    // recorded.
    Weak<Graphic> tinted;

    void DoStateTransition(SelectionState state, bool instant) override
    {
        const auto graphic = tinted.lock();
        calls.push_back({state, instant, graphic ? graphic->crossFadeColor() : Color()});
    }
};

// Builds selectables with a known pressed tint and attaches recorders to them. The image member
// belongs to the latest MakeSelectable call, so a recorder must be set up before the next
// selectable is made.
class SelectableTest : public Vesk::UI::Testing::UiFixture
{
protected:
    // An inactive object with a tinted image and a selectable of type T; the caller activates it.
    template <class T> Ptr<T> MakeSelectable()
    {
        auto object = GameObject::Create("Selectable");
        object->SetActive(false);
        image = object->AddComponent<Image>();
        auto selectable = object->AddComponent<T>();
        selectable->SetTargetGraphic(image);
        ColorBlock colors;
        // A grey that a test can recognise: reading 0.5 later shows that the selectable's own tint
        // has been applied.
        colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
        selectable->SetColors(colors);
        return selectable;
    }
    // Call this while the object is still inactive to record the transition that activation runs
    // as well.
    Ptr<RecordingTransition> AttachRecorder(const Ptr<GameObject>& object)
    {
        auto recorder = MakeObject<RecordingTransition>();
        recorder->tinted = image;
        object->AddComponent<EnhancedSelectableAdditionalData>()->CustomTransition = recorder;
        return recorder;
    }

    Ptr<Image> image;
};

TEST_F(SelectableTest, AnEnhancedButtonAddsItsDataAndRunsTheCustomTransitionAfterItsOwn)
{
    auto button = MakeSelectable<EnhancedButton>();
    // Activation runs the first transition, which adds the data; it has no custom transition yet,
    // so nothing is recorded.
    button->gameObject()->SetActive(true);
    const auto data = button->GetComponent<EnhancedSelectableAdditionalData>();
    ASSERT_NE(data, nullptr) << "added on the first transition";

    auto recorder = MakeObject<RecordingTransition>();
    recorder->tinted = image;
    data->CustomTransition = recorder;
    PointerEventData press;
    button->OnPointerDown(press);
    // Just the press is counted, because the recorder was attached after activation.
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].state, SelectionState::Pressed);
    EXPECT_FALSE(recorder->calls[0].instant);
    EXPECT_EQ(recorder->calls[0].tintSoFar.r, 0.5f) << "the button's own tint came first";
    // The press reused the data found on activation instead of adding a second component.
    EXPECT_EQ(button->GetComponents<EnhancedSelectableAdditionalData>().size(), 1u);
}

TEST_F(SelectableTest, AButtonGoingAwayAddsNoData)
{
    auto button = MakeSelectable<EnhancedButton>();
    auto object = button->gameObject();
    object->SetActive(true);
    // With the data gone, the button's weak reference is of no use, so its next transition has to
    // search again and could add a new component.
    DestroyImmediate(button->GetComponent<EnhancedSelectableAdditionalData>());
    ASSERT_EQ(object->GetComponent<EnhancedSelectableAdditionalData>(), nullptr);

    // Destruction disables the button first, which clears _inUse, so the search on the way out
    // uses GetComponent and adds nothing.
    DestroyImmediate(object);
    // The local pointer still holds the destroyed object, so it can be queried here.
    EXPECT_EQ(object->GetComponent<EnhancedSelectableAdditionalData>(), nullptr);
}

TEST_F(SelectableTest, AnEnhancedToggleOnlyUsesDataThatIsThere)
{
    auto plain = MakeSelectable<EnhancedToggle>();
    plain->gameObject()->SetActive(true);
    // Activation has already run a transition, so a toggle that added data as the button does
    // would show it here.
    EXPECT_EQ(plain->GetComponent<EnhancedSelectableAdditionalData>(), nullptr);

    auto toggle = MakeSelectable<EnhancedToggle>();
    auto recorder = AttachRecorder(toggle->gameObject());
    toggle->gameObject()->SetActive(true);
    toggle->gameObject()->SetActive(false);
    // One call comes from activation and one from deactivation; the data still receives the second
    // while its object is being disabled.
    ASSERT_EQ(recorder->calls.size(), 2u);
    EXPECT_EQ(recorder->calls[0].state, SelectionState::Normal);
    EXPECT_TRUE(recorder->calls[0].instant);
    EXPECT_EQ(recorder->calls[1].state, SelectionState::Normal);
}

// Prepares a transition whose five animations move one object along x, bound through a single
// reference slot. Each animation lasts one second, which is 64 steps of 1/64 s, so Step(16) covers
// a quarter of it and Step(32) half.
class TweenTransitionTest : public SelectableTest
{
protected:
    void SetUp() override
    {
        SelectableTest::SetUp();
        mover = GameObject::Create("Mover")->transform();
        // The segments name this slot rather than the mover itself; the value set below pairs the
        // two when a sequence is built.
        slot = MakeObject<TweenObjectReference>();
        slot->SetName("Slot");
        slot->SetValueType(std::type_index(typeid(Transform)));
        preset = MakeObject<TweenSelectableTransitionPreset>();
        transition.Preset = preset;
        transition.References = std::make_shared<TweenObjectReferenceValueSet>(
            std::vector<TweenObjectReferenceValueSet::ReferencePreset>{{slot, mover}});
        // Each state moves the object to x = the state's number.
        Vesk::Tweens::TweenSequence TweenSelectableTransitionPreset::* animations[] = {
            &TweenSelectableTransitionPreset::NormalAnimation, &TweenSelectableTransitionPreset::HighlightedAnimation,
            &TweenSelectableTransitionPreset::PressedAnimation, &TweenSelectableTransitionPreset::SelectedAnimation,
            &TweenSelectableTransitionPreset::DisabledAnimation};
        // Index 2, for example, picks PressedAnimation and gives it one segment that ends at x =
        // 2. This relies on the array following the order of the state numbers.
        for (int state = 0; state < 5; ++state)
            ((*preset).*animations[state]).Segments() = {
                MakeObject<ObjectReferenceTweenSegment>(slot, MoveX(static_cast<float>(state)))};
    }
    static Ptr<TransformLocalMoveXTweenAction> MoveX(float endValue)
    {
        auto action = MakeObject<TransformLocalMoveXTweenAction>();
        action->m_EndValue = endValue;
        action->SetDuration(1.0f);
        return action;
    }
    float X() const { return mover->localPosition().x; }

    Ptr<Transform> mover;
    Ptr<TweenObjectReference> slot;
    Ptr<TweenSelectableTransitionPreset> preset;
    TweenSelectableTransition transition;
};

TEST_F(TweenTransitionTest, EachStatePlaysItsOwnAnimationOnUnscaledTime)
{
    const SelectionState states[] = {SelectionState::Normal, SelectionState::Highlighted, SelectionState::Pressed,
                                     SelectionState::Selected, SelectionState::Disabled};
    // The loop ends on Disabled, which leaves the object at x = 4, the starting point of the
    // paused check below.
    for (int index = 0; index < 5; ++index)
    {
        transition.DoStateTransition(states[index], true);
        // No Step has run, so the position comes from completing the sequence inside the call.
        EXPECT_FLOAT_EQ(X(), static_cast<float>(index)) << index;
        EXPECT_EQ(transition.Tweener(), nullptr) << "an instant transition is forgotten";
    }

    // At scale 0 an animation on scaled time would stand still, so movement below proves that
    // unscaled time is used.
    Time::SetTimeScale(0.0f);
    transition.DoStateTransition(SelectionState::Pressed, false);
    ASSERT_NE(transition.Tweener(), nullptr);
    // 32 steps are 0.5 s of the 1 s animation: 4 + (2 - 4) * 0.5 = 3.
    Step(32);
    EXPECT_NEAR(X(), 3.0f, 1e-5f) << "half way from 4 to 2 while the game is paused";
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenTransitionTest, ANewStateKillsTheRunningAnimationWithoutCompletingIt)
{
    transition.DoStateTransition(SelectionState::Disabled, false);
    // After 0.25 s the move from 0 towards 4 is still under way.
    Step(16);
    const float reached = X();
    // Held separately, because the next transition replaces the pointer inside the object.
    auto first = transition.Tweener();
    transition.DoStateTransition(SelectionState::Normal, false);
    EXPECT_FALSE(first->IsActive());
    // Checked before any further step, so the new animation has not moved the object yet;
    // completing the old one would have put it at 4.
    EXPECT_FLOAT_EQ(X(), reached) << "the killed animation did not jump to its end";
    // A full second lets the new animation reach its end at 0.
    Step(64);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

// Destroying the component and destroying its whole object must both reach OnDestroy, which stops
// the animation through StopTransition.
TEST_F(TweenTransitionTest, TheRunningAnimationStopsWithItsDataComponent)
{
    struct Case
    {
        const char* name;
        bool wholeObject;
    };
    for (const Case& test : {Case{"the data alone", false}, Case{"its object", true}})
    {
        SCOPED_TRACE(test.name);
        // The previous case leaves the mover part of the way along, so each case starts again from
        // the origin.
        mover->SetLocalPosition(Vector3::zero());
        auto data = GameObject::Create("Pressable")->AddComponent<EnhancedSelectableAdditionalData>();
        auto custom = MakeObject<TweenSelectableTransition>();
        custom->Preset = transition.Preset;
        custom->References = transition.References;
        data->CustomTransition = custom;
        data->DoStateTransition(SelectionState::Pressed, false);
        Step(16);
        // A copy of the pointer, since stopping clears the one in the transition and the sequence
        // is still inspected afterwards.
        const auto running = custom->Tweener();
        ASSERT_NE(running, nullptr);

        if (test.wholeObject)
            Destroy(data->gameObject());
        else
            Destroy(data);
        // Destroy takes effect with the frame, not at the call, so one step is needed before the
        // results are checked.
        Step();
        EXPECT_FALSE(running->IsActive());
        EXPECT_EQ(custom->Tweener(), nullptr);
        const float reached = X();
        // Long enough for a surviving animation to reach x = 2, which would show up as a changed
        // position.
        Step(64);
        EXPECT_FLOAT_EQ(X(), reached) << "left where it was when its data went";
    }
}

TEST_F(TweenTransitionTest, WithoutAPresetNothingRunsAndAnUnknownStateLeavesNoBinding)
{
    EXPECT_EQ(transition.GetReferencesDictionary().size(), 1u);
    // The value 9 matches no state, so the lookup throws while the bindings are set, and unwinding
    // runs the scope's destructor.
    EXPECT_THROW(transition.DoStateTransition(static_cast<SelectionState>(9), false), ArgumentOutOfRangeException);
    Ptr<Object> bound;
    EXPECT_FALSE(slot->TryGetTempValue(bound)) << "the bindings were cleared on the way out";

    // Without a preset the call returns before it touches the bindings or builds a sequence, so
    // even an instant change moves nothing.
    transition.Preset = nullptr;
    transition.DoStateTransition(SelectionState::Pressed, true);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    transition.References = nullptr;
    EXPECT_TRUE(transition.GetReferencesDictionary().empty());
}

TEST_F(TweenTransitionTest, AnAuthoredPresetLoadsItsFiveAnimations)
{
    // Two of the five animations are given, one of them with no segments; the file must load all
    // the same.
    Write("Press.json", R"({"$type": "Vesk.CustomUI.TweenSelectableTransitionPreset",
        "_PressedAnimation": {"_Segments": [{"$type": "Vesk.Tweens.IntervalTweenSegment", "_Interval": 0.25}]},
        "_DisabledAnimation": {"_Segments": []}})");
    database->LoadAll();
    ASSERT_TRUE(database->FailedFiles().empty());
    const auto loaded = database->Get<TweenSelectableTransitionPreset>("Press");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetTweenSequenceByState(SelectionState::Pressed).Segments().size(), 1u);
    // An interval needs no bound object, so null references are enough here.
    const auto sequence = loaded->CreateSequence(SelectionState::Pressed, nullptr);
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.25f);
    EXPECT_TRUE(sequence->IgnoresTimeScale());
    // The sequence was made outside a transition, so nothing else would kill it.
    sequence->Kill();

    // The prefab refers to the preset by its name "Press", which the first LoadAll has already
    // made available.
    Write("Pressable.json", R"({"$type": "Engine.Prefab", "root": {"name": "Pressable", "components": [
        {"$type": "Vesk.CustomUI.EnhancedSelectableAdditionalData",
         "_CustomTransition": {"$type": "Vesk.CustomUI.TweenSelectableTransition", "_Preset": {"$ref": "Press"}}}]}})");
    database->LoadAll();
    ASSERT_TRUE(database->FailedFiles().empty());
    auto object = Instantiate(database->Get<Prefab>("Pressable"));
    ASSERT_NE(object, nullptr);
    auto custom = std::dynamic_pointer_cast<TweenSelectableTransition>(
        object->GetComponent<EnhancedSelectableAdditionalData>()->CustomTransition);
    ASSERT_NE(custom, nullptr);
    // Pointer equality shows that "$ref" led to the preset object fetched earlier, not to a second
    // copy from the later load.
    EXPECT_EQ(custom->Preset, loaded);
}

} // namespace SelectableTestSupport
