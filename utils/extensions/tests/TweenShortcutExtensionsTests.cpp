/*
 * Drives blendable punches and shakes, moves onto other transforms, parabolic flights, size
 * changes and text changes on real scene objects, then compares where they end. A fixture test
 * creates its objects, starts tweens and advances the engine with Step or StepSeconds, or places
 * one tween with Goto, before it reads the objects back. The timed waits run slightly longer than
 * the tween durations, so finished states are compared. The ease test stands apart from the
 * fixture and calls the ease function directly.
 */
#include <gtest/gtest.h>

#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/InputField.h"
#include "utils/extensions/TweenShortcutExtensions.h"
#include "utils/extensions/TweenShortcutHelpers.h"

namespace TweenShortcutExtensionsTestSupport
{

using Engine::Vector3;
namespace Shortcuts = Vesk::ExtensionMethods::TweenShortcutExtensions;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    // The tolerance limits the length of the difference vector, so the three components share it.
    // A NaN component makes the comparison false and is reported as a failure.
    if ((actual - expected).magnitude() <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

class TweenShortcutExtensionsTest : public Engine::EngineFixture
{
protected:
    Engine::Ptr<Engine::Transform> MakeTransform(const char* name, Vector3 position)
    {
        auto transform = Engine::GameObject::Create(name)->transform();
        transform->SetPosition(position);
        return transform;
    }
};

TEST_F(TweenShortcutExtensionsTest, TwoBlendablePunchesAddUpAndLeaveTheTransformWhereOthersMovedIt)
{
    auto transform = MakeTransform("Punched", Vector3(1.0f, 2.0f, 3.0f));
    Shortcuts::TweenBlendablePunchPosition(transform, Vector3(0.0f, 2.0f, 0.0f), 1.0f);
    Shortcuts::TweenBlendablePunchPosition(transform, Vector3(1.0f, 0.0f, 0.0f), 0.5f, 4);
    Step(8);
    // Without this check in mid-flight, punches that did nothing at all would also pass the final
    // comparison.
    EXPECT_FALSE(Near(transform->position(), Vector3(1.0f, 2.0f, 3.0f)));
    // Added to the current position, so the offsets the punches have at this moment stay in. A
    // tween that wrote absolute positions would wipe out the extra 5; with relative changes the
    // end is (1, 2, 3) + (0, 0, 5) = (1, 2, 8).
    transform->SetPosition(transform->position() + Vector3(0.0f, 0.0f, 5.0f)); // another mover meanwhile
    StepSeconds(1.1);
    EXPECT_EQ(Engine::TweenManager::ActiveTweenCount(), 0);
    EXPECT_TRUE(Near(transform->position(), Vector3(1.0f, 2.0f, 8.0f)));
}

TEST_F(TweenShortcutExtensionsTest, BlendableLocalPunchShakeAndScaleEndWhereTheyStarted)
{
    auto transform = MakeTransform("Shaken", Vector3());
    // A start scale of 2 tells a return to the starting scale apart from a reset to 1.
    transform->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    Shortcuts::DOBlendablePunchLocalPosition(transform, Vector3(0.0f, 1.0f, 0.0f), 0.5f);
    // Shares the local position with the punch above for the same 0.5 seconds, so the end is zero
    // only if each tween takes back its own offset.
    Shortcuts::DOBlendableShakeLocalPosition(transform, 0.5f, Vector3(3.0f, 0.0f, 0.0f));
    Shortcuts::DOBlendablePunchScale(transform, Vector3(1.0f, 1.0f, 1.0f), 0.5f);
    StepSeconds(0.6);
    EXPECT_TRUE(Near(transform->localPosition(), Vector3()));
    EXPECT_TRUE(Near(transform->localScale(), Vector3(2.0f, 2.0f, 2.0f)));
}

TEST_F(TweenShortcutExtensionsTest, AMoveOntoAMovingTargetEndsExactlyOnIt)
{
    auto mover = MakeTransform("Mover", Vector3());
    auto target = MakeTransform("Target", Vector3(10.0f, 0.0f, 0.0f));
    Shortcuts::DOMove(mover, target, 1.0f)->SetEase(Engine::Ease::InOutQuad);
    auto offsetMover = MakeTransform("Offset mover", Vector3());
    // The function turns the target into the end point, here one unit above it, and its result has
    // to follow the target as it moves.
    Shortcuts::DOMove(offsetMover, target, 1.0f,
                      [](const Engine::Transform& t) { return t.position() + Vector3(0.0f, 1.0f, 0.0f); });
    while (Engine::TweenManager::ActiveTweenCount() > 0)
    {
        // The target moves before the step, so the last step still sees the position that is
        // compared below. Moved after it, the target would end one increment away from both
        // movers.
        target->SetPosition(target->position() + Vector3(0.1f, 0.2f, -0.3f));
        Step(1);
    }
    // Compared without a tolerance: the last step has to land on the target's current position,
    // with no rounding left over from the steps before.
    EXPECT_EQ(mover->position(), target->position());
    EXPECT_EQ(offsetMover->position(), target->position() + Vector3(0.0f, 1.0f, 0.0f));
}

TEST_F(TweenShortcutExtensionsTest, AParabolaRisesByItsAmplitudeAtTheMiddleAndFliesStraightWithoutOne)
{
    struct Case
    {
        const char* name;
        Vector3 forward;
        float amplitude;
        // In the first case (4,0,0) x (0,0,1) = (0,-4,0), normalised (0,-1,0), and amplitude 2
        // puts the middle at y = -2. A forward parallel to the flight gives a zero product, so
        // there is no direction to rise in and the path stays straight.
        Vector3 expectedMiddle;
    };
    // Flight from (0,0,0) to (4,0,0): the normal is flight x forward, normalised.
    const Case cases[] = {
        {"forward along z", Vector3(0.0f, 0.0f, 1.0f), 2.0f, Vector3(2.0f, -2.0f, 0.0f)},
        {"amplitude 0", Vector3(0.0f, 0.0f, 1.0f), 0.0f, Vector3(2.0f, 0.0f, 0.0f)},
        {"forward parallel to the flight", Vector3(1.0f, 0.0f, 0.0f), 2.0f, Vector3(2.0f, 0.0f, 0.0f)},
    };
    for (const Case& c : cases)
    {
        auto flyer = MakeTransform("Flyer", Vector3());
        auto target = MakeTransform("Target", Vector3(4.0f, 0.0f, 0.0f));
        auto tween = Shortcuts::TweenMoveParabola(flyer, target, c.forward, c.amplitude, 1.0f, true);
        Step(1); // starts
        tween->Goto(0.25f);
        Vector3 quarter = flyer->position();
        tween->Goto(0.5f);
        EXPECT_TRUE(Near(flyer->position(), c.expectedMiddle)) << c.name;
        // Picks the two straight cases, by amplitude 0 or by the forward along x. A quarter of the
        // way along 4 units is x = 1; the curved case is off the line there and is skipped.
        if (c.amplitude == 0.0f || c.forward.x != 0.0f)
        {
            EXPECT_TRUE(Near(quarter, Vector3(1.0f, 0.0f, 0.0f))) << c.name;
        }
        tween->Goto(1.0f);
        EXPECT_TRUE(Near(flyer->position(), target->position())) << c.name;
    }

    auto flyer = MakeTransform("Normal flyer", Vector3());
    auto target = MakeTransform("Normal target", Vector3(4.0f, 0.0f, 0.0f));
    // The normal is used at its full length: 2 times the amplitude 1.5 gives the height of 3
    // expected at the middle.
    auto tween = Shortcuts::DOMoveParabolaWithNormal(flyer, target, Vector3(0.0f, 2.0f, 0.0f), 1.5f, 1.0f);
    Step(1);
    tween->Goto(0.5f);
    EXPECT_TRUE(Near(flyer->position(), Vector3(2.0f, 3.0f, 0.0f)));
}

TEST(TweenShortcutParabolaEaseTest, RisesToOneAtTheMiddleAndFallsBack)
{
    const Engine::CustomEase& ease = Shortcuts::ParabolaEase();
    // Repeated calls hand out the same object, so a reference to it can be kept.
    EXPECT_EQ(&ease, &Shortcuts::ParabolaEase());
    EXPECT_FLOAT_EQ(ease(0.0f, 1.0f, 0.0f, 0.0f), 0.0f);
    // The four points fit 4t(1 - t): at 0.25 that is 4 * 0.25 * 0.75 = 0.75, where a straight rise
    // to the middle would give 0.5.
    EXPECT_FLOAT_EQ(ease(0.25f, 1.0f, 0.0f, 0.0f), 0.75f);
    EXPECT_FLOAT_EQ(ease(0.5f, 1.0f, 0.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(ease(1.0f, 1.0f, 0.0f, 0.0f), 0.0f);
}

TEST_F(TweenShortcutExtensionsTest, SizeDeltaAxisAndInputFieldTextTweens)
{
    auto object = Engine::GameObject::Create("Rect");
    auto rect = object->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(Engine::Vector2(10.0f, 20.0f));
    Shortcuts::TweenSizeDeltaX(rect, 30.0f, 0.5f);
    auto field = Engine::GameObject::Create("Field")->AddComponent<Engine::InputField>();
    Shortcuts::DOText(field, "hello", 0.5f);
    StepSeconds(0.6);
    // Only the width has changed; the height of 20 shows that the tween leaves the other axis
    // alone.
    EXPECT_EQ(rect->sizeDelta(), Engine::Vector2(30.0f, 20.0f));
    EXPECT_EQ(field->text(), "hello");

    Shortcuts::TweenSizeDeltaY(rect, 5.0f, 0.5f);
    StepSeconds(0.6);
    EXPECT_EQ(rect->sizeDelta(), Engine::Vector2(30.0f, 5.0f));
    // No step follows, so the exception has to come from the call itself and not from a later
    // update of the tween.
    EXPECT_THROW(Shortcuts::TweenSizeDeltaY(nullptr, 1.0f, 1.0f), Engine::ArgumentNullException);
    EXPECT_THROW(Shortcuts::DOMove(nullptr, nullptr, 1.0f), Engine::ArgumentNullException);
}

} // namespace TweenShortcutExtensionsTestSupport
