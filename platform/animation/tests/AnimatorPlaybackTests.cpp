#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Prefab.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/testing/AllocationCounter.h"
#include "platform/testing/EngineFixture.h"

namespace AnimatorPlaybackTestSupport
{

using namespace Engine;

/// Counts the clip events that call it by name.
class HitReceiver final : public MonoBehaviour
{
public:
    void OnHit() { ++hits; }
    void OnStep() { ++steps; }
    int hits = 0;
    int steps = 0;
};

// Idle loops for 1 s with a step at its middle; Attack plays once for 0.5 s with a hit at its middle and goes back to
// Idle from its end on. Frames are 1/64 s, so every time below is exact.
const char* const UnitController = R"({"$type": "Engine.AnimatorController", "defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0.5, "function": "OnStep"}],
     "transitions": [{"to": "Attack", "trigger": "Attack", "duration": 0.25}]},
    {"name": "Attack", "length": 0.5, "events": [{"time": 0.5, "function": "OnHit"}],
     "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0.25}]}]})";

const char* const UnitTemplate = R"({"$type": "Engine.Prefab", "root": {"name": "Unit", "components": [
    {"$type": "Engine.Animator", "controller": {"$ref": "animation/Unit"}}, {"$type": "Tests.HitReceiver"}]}})";

class AnimatorPlaybackTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        TypeRegistry::Global()
            .Register<HitReceiver>("Tests.HitReceiver")
            .Base<MonoBehaviour>()
            .Method("OnHit", &HitReceiver::OnHit)
            .Method("OnStep", &HitReceiver::OnStep)
            .Factory();
        Write("animation/Unit.json", UnitController);
        Write("prefabs/Unit.json", UnitTemplate);
        database = std::make_unique<AssetDatabase>(dataFolder() / "content");
        database->LoadAll();
        unit = Instantiate(database->Get<Prefab>("prefabs/Unit"));
        animator = unit->GetComponent<Animator>();
        receiver = unit->GetComponent<HitReceiver>();
    }
    void TearDown() override
    {
        database->Clear();
        database.reset();
        EngineFixture::TearDown();
    }

    void Write(const std::string& path, const std::string& text)
    {
        const auto full = dataFolder() / "content" / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << text;
    }

    AnimatorStateInfo Current() const { return animator->GetCurrentAnimatorStateInfo(0); }

    std::unique_ptr<AssetDatabase> database;
    Ptr<GameObject> unit;
    Ptr<Animator> animator;
    Ptr<HitReceiver> receiver;
};

TEST_F(AnimatorPlaybackTest, AnAuthoredControllerStartsInItsDefaultState)
{
    ASSERT_TRUE(animator->runtimeAnimatorController());
    EXPECT_TRUE(database->FailedFiles().empty());
    EXPECT_TRUE(Current().IsName("Idle"));
    EXPECT_TRUE(Current().IsName("Base Layer.Idle"));
    EXPECT_EQ(Current().length, 1.0f);
    EXPECT_TRUE(Current().loop);
}

TEST_F(AnimatorPlaybackTest, ACrossFadeEndsInTheStateWhichThenPlaysOneClipLength)
{
    animator->CrossFade("Base Layer.Attack", 0.1f);
    // The transition lasts 0.1 lengths of Idle (0.1 s, 7 frames); Idle stays current until it ends.
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Attack"));
    Step(6);
    EXPECT_TRUE(Current().IsName("Idle"));
    Step(1);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(Current().IsName("Attack"));
    // Attack plays from the cross-fade on: 31 frames are below its 0.5 s, the 32nd reaches it.
    Step(24);
    EXPECT_LT(Current().normalizedTime, 1.0f);
    Step(1);
    EXPECT_TRUE(Current().IsName("Attack"));
    EXPECT_EQ(Current().normalizedTime, 1.0f);
}

TEST_F(AnimatorPlaybackTest, ClipEventsCallTheNamedMethodOncePerPass)
{
    // Idle loops: its step at 0.5 fires in each pass, once.
    Step(32);
    EXPECT_EQ(receiver->steps, 0);
    Step(1);
    EXPECT_EQ(receiver->steps, 1);
    Step(64 * 2);
    EXPECT_EQ(receiver->steps, 3);

    // Attack plays once: its hit fires once however long it is held.
    animator->Play("Attack");
    animator->SetSpeed(0.25f);
    Step(64 * 4);
    EXPECT_EQ(receiver->hits, 1);
}

TEST_F(AnimatorPlaybackTest, ATriggerFollowsItsTransitionAndIsUsedUp)
{
    animator->SetTrigger("Attack");
    Step(1);
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("Attack")));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Attack"));
    // 0.25 lengths of Idle: 16 frames.
    Step(16);
    EXPECT_TRUE(Current().IsName("Attack"));
    // Attack started with the transition; from its end on, the exit-time transition goes back to Idle in 8 frames.
    Step(15);
    EXPECT_FALSE(animator->IsInTransition(0));
    Step(1);
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
    Step(8);
    EXPECT_TRUE(Current().IsName("Idle"));
    EXPECT_EQ(receiver->hits, 1);
    // A trigger no transition of the current state waits for stays set.
    animator->SetTrigger("Jump");
    Step(1);
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Jump")));
}

TEST_F(AnimatorPlaybackTest, ATimeScaleOfZeroHoldsTheStateAndItsTransition)
{
    Step(8);
    const float before = Current().normalizedTime;
    animator->CrossFade("Attack", 0.1f);
    Time::SetTimeScale(0.0f);
    Step(64 * 2);
    EXPECT_EQ(Current().normalizedTime, before);
    EXPECT_TRUE(Current().IsName("Idle"));
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(receiver->steps, 0);
    Time::SetTimeScale(1.0f);
    Step(7);
    EXPECT_TRUE(Current().IsName("Attack"));
}

TEST_F(AnimatorPlaybackTest, AStateTheControllerLacksIsLoggedAndNotPlayed)
{
    animator->CrossFade("Base Layer.Fly", 0.1f);
    animator->Play("Fly");
    EXPECT_TRUE(Current().IsName("Idle"));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(log().ContainsFragment("Animator 'Unit(Clone)': CrossFade of a state"));
}

TEST_F(AnimatorPlaybackTest, FramesFiringClipEventsAllocateNothingOnceWarm)
{
    Step(128); // two step events have fired
    const long before = Engine::AllocationCounter::Count();
    Step(128);
    EXPECT_EQ(Engine::AllocationCounter::Count() - before, 0);
    EXPECT_EQ(receiver->steps, 4);
}

TEST_F(AnimatorPlaybackTest, BadControllersNameTheirFieldAndAnEventWithoutReceiverIsWarnedOnce)
{
    Write("animation/Bad.json", R"({"$type": "Engine.AnimatorController", "states": [
        {"name": "A", "length": -1, "transitions": [{"to": "Nowhere"}]}, {"name": "A"}]})");
    Write("animation/Mute.json", R"({"$type": "Engine.AnimatorController", "states": [
        {"name": "Talk", "length": 0.25, "loop": true, "events": [{"time": 0, "function": "Speak"}]}]})");
    database->LoadAll();
    EXPECT_EQ(database->FailedFiles(), std::vector<std::string>{"animation/Bad.json"});
    EXPECT_TRUE(log().ContainsFragment("field 'states[0].length' must be 0 or more"));
    EXPECT_TRUE(log().ContainsFragment("'A' names a state twice"));
    EXPECT_TRUE(log().ContainsFragment("has a transition to 'Nowhere', which is no state"));

    animator->SetRuntimeAnimatorController(database->Get<AnimatorController>("animation/Mute"));
    Step(64);
    EXPECT_EQ(log().Messages(LogLevel::Warning),
              std::vector<std::string>{"Animator 'Unit(Clone)': the event of state 'Talk' calls 'Speak', which no "
                                       "component of the object has"});
}

} // namespace AnimatorPlaybackTestSupport
