/*
 * Checks the order and timing of behaviour callbacks, from Awake through the frame updates to
 * OnDestroy, and how activation, scene loads, pausing and quitting affect them. Recorder
 * components write their callbacks to a shared journal, which the fixture empties before a test;
 * Step then runs frames and the test compares the journal with the expected sequence. Tests often
 * clear the journal again after their setup, so that only the calls caused by the action under
 * test remain. Recorders with a letter sign with it, the others with their object's name.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/tests/Recorder.h"
#include "platform/testing/EngineFixture.h"

using namespace Engine;
using SceneTests::Journal;
using SceneTests::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

class LifecycleTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Journal().clear();
    }
};

TEST_F(LifecycleTest, TwoComponentsFollowTheFixedOrderAcrossASceneLoad)
{
    SceneManager::AddToBuildList("Level", [](Scene&) {
        auto hero = GameObject::Create("Hero");
        hero->AddComponent<Recorder<'A'>>();
        hero->AddComponent<Recorder<'B'>>();
    });
    SceneManager::AddToBuildList("Other", [](Scene&) {});

    // Index 0 is Level, the first scene put on the build list.
    SceneManager::LoadScene(0);
    Step(2);
    SceneManager::LoadScene("Other");
    Step(1);

    // Start appears once, before the first update, and a phase runs for both components before the
    // next phase begins. Two steps give two rounds of updates. The step after the second load adds
    // no update for the hero, so the old scene is torn down before that frame's updates.
    EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",       //
                                       "A.Start", "B.Start", "A.Update", "B.Update",           //
                                       "A.LateUpdate", "B.LateUpdate",                         //
                                       "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", //
                                       "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated)
{
    auto object = GameObject::Create("Sleeper");
    // The object must be inactive before the component is added; on an active object AddComponent
    // would run Awake straight away.
    object->SetActive(false);
    auto recorder = object->AddComponent<Recorder<>>();
    Step(1);
    EXPECT_THAT(Journal(), IsEmpty());
    EXPECT_FALSE(recorder->IsAwake());

    object->SetActive(true);
    Step(1);
    EXPECT_THAT(Journal(), ElementsAre("Sleeper.Awake", "Sleeper.OnEnable", "Sleeper.Start", "Sleeper.Update",
                                       "Sleeper.LateUpdate"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndStopsUpdates)
{
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child", parent->transform());
    parent->AddComponent<Recorder<>>();
    auto childRecorder = child->AddComponent<Recorder<>>();
    Step(1);
    Journal().clear();

    parent->SetActive(false);
    Step(1);
    EXPECT_THAT(Journal(), ElementsAre("Parent.OnDisable", "Child.OnDisable"));
    // Deactivating the parent leaves the child's own flag alone; what changes is its state in the
    // hierarchy, and with it whether its behaviours run.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(childRecorder->isActiveAndEnabled());

    Journal().clear();
    parent->SetActive(true);
    // Reactivation calls OnEnable at once, without a step, and Awake is not repeated.
    EXPECT_THAT(Journal(), ElementsAre("Parent.OnEnable", "Child.OnEnable"));
}

TEST_F(LifecycleTest, DisabledBehaviourIsSkippedAndStartsOnlyOnceEnabled)
{
    auto object = GameObject::Create("Late");
    auto recorder = object->AddComponent<Recorder<>>();
    recorder->SetEnabled(false);
    Step(2);
    // Awake and OnEnable already ran inside AddComponent, before the behaviour was disabled. Start
    // is still owed after two frames and comes in the first frame after enabling.
    EXPECT_THAT(Journal(), ElementsAre("Late.Awake", "Late.OnEnable", "Late.OnDisable"));

    Journal().clear();
    recorder->SetEnabled(true);
    Step(1);
    EXPECT_THAT(Journal(), ElementsAre("Late.OnEnable", "Late.Start", "Late.Update", "Late.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate)
{
    auto object = GameObject::Create("Spawner");
    auto spawner = object->AddComponent<Recorder<'S'>>();
    spawner->onUpdate = [](Recorder<'S'>& self) {
        // The count is 1 during the first update, so exactly one component is added, in the first
        // step.
        if (self.updates == 1)
            self.gameObject()->AddComponent<Recorder<'N'>>();
    };
    Step(1);
    // Drops the first frame, including N's Awake and OnEnable, which ran as it was added. What
    // remains shows N.Start ahead of that frame's updates.
    Journal().clear();
    Step(1);
    EXPECT_THAT(Journal(), ElementsAre("N.Start", "S.Update", "N.Update", "S.LateUpdate", "N.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame)
{
    auto doomed = GameObject::Create("Doomed");
    auto recorder = doomed->AddComponent<Recorder<>>();
    auto watcher = GameObject::Create("Watcher")->AddComponent<Recorder<'W'>>();
    bool aliveInLateFrame = false;
    recorder->onUpdate = [](Recorder<>& self) { Destroy(self.gameObject()); };
    // The watcher was created later, so its update follows the doomed one's in the same frame and
    // sees the object after Destroy was called but before it takes effect.
    watcher->onUpdate = [&](Recorder<'W'>&) { aliveInLateFrame = doomed->IsAlive(); };

    Step(1);

    EXPECT_TRUE(aliveInLateFrame);
    EXPECT_FALSE(doomed->IsAlive());
    EXPECT_FALSE(IsAlive(recorder));
    EXPECT_EQ(doomed->Name(), "Doomed"); // memory stays valid while referenced
    // The watcher's object is the one root left.
    EXPECT_EQ(testScene().rootCount(), 1);
    EXPECT_EQ(Journal().back(), "Doomed.OnDestroy");
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime)
{
    auto object = GameObject::Create("Timed");
    Destroy(object, 0.5f);
    // The object has to survive 31 steps and be gone after the 32nd. These counts depend on the
    // frame time the fixture uses, so a change there means adjusting them.
    Step(31);
    EXPECT_TRUE(object->IsAlive());
    Step(1);
    EXPECT_FALSE(object->IsAlive());
}

TEST_F(LifecycleTest, DestroyImmediateDisablesTheWholeTreeBeforeDestroyingIt)
{
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child", parent->transform());
    parent->AddComponent<Recorder<>>();
    child->AddComponent<Recorder<>>();
    Journal().clear();

    DestroyImmediate(parent);

    // Destruction takes two passes over the tree, parent first in both. During the first OnDestroy
    // the whole tree has thus been disabled already.
    EXPECT_THAT(Journal(), ElementsAre("Parent.OnDisable", "Child.OnDisable", "Parent.OnDestroy", "Child.OnDestroy"));
    EXPECT_FALSE(child->IsAlive());
    EXPECT_EQ(testScene().rootCount(), 0);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject)
{
    auto object = GameObject::Create("Holder");
    auto recorder = object->AddComponent<Recorder<>>();
    DestroyImmediate(recorder);
    EXPECT_FALSE(recorder->IsAlive());
    EXPECT_TRUE(object->IsAlive());
    EXPECT_EQ(object->GetComponent<Recorder<>>(), nullptr);
    // No frame was run, so there is no Start, yet OnDisable still comes before OnDestroy.
    EXPECT_THAT(Journal(), ElementsAre("Holder.Awake", "Holder.OnEnable", "Holder.OnDisable", "Holder.OnDestroy"));
}

// Notes in its OnDisable and OnDestroy whether its destruction, and its object's, had begun.
class DestructionProbe : public MonoBehaviour
{
protected:
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Combines two separate flags into one note. Destroying just the component gives "OnDisable
    // going"; destroying its object gives "OnDisable going with its object", so the component
    // counts as going in that case too. The object is used without a null check, so it must still
    // be attached in both callbacks.
    void Note(const char* call)
    {
        Journal().push_back(std::string(call) + (IsBeingDestroyed() ? " going" : " staying") +
                            (gameObjectRaw()->IsBeingDestroyed() ? " with its object" : ""));
    }
};

TEST_F(LifecycleTest, AComponentKnowsWhenItsOrItsObjectsDestructionHasBegun)
{
    struct Case
    {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture; the probe reaches
        // them as the argument.
        void (*act)(const Ptr<DestructionProbe>&);
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"deactivated",
         [](const Ptr<DestructionProbe>& probe) { probe->gameObject()->SetActive(false); },
         {"OnDisable staying"}},
        {"component destroyed",
         [](const Ptr<DestructionProbe>& probe) { DestroyImmediate(probe); },
         {"OnDisable going", "OnDestroy going"}},
        {"object destroyed",
         [](const Ptr<DestructionProbe>& probe) { DestroyImmediate(probe->gameObject()); },
         {"OnDisable going with its object", "OnDestroy going with its object"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        auto probe = GameObject::Create("Probe")->AddComponent<DestructionProbe>();
        EXPECT_FALSE(probe->IsBeingDestroyed());
        // The cases share one journal and one fixture run, so the notes of the previous case must
        // go first.
        Journal().clear();
        test.act(probe);
        EXPECT_EQ(Journal(), test.notes);
    }
}

TEST_F(LifecycleTest, DestroyingTheTransformIsRefused)
{
    auto object = GameObject::Create("Holder");
    DestroyImmediate(object->transform());
    // The request is refused with a log entry rather than an exception, and the object keeps its
    // transform.
    EXPECT_TRUE(object->transform()->IsAlive());
    EXPECT_TRUE(log().ContainsFragment("Destroying the transform of 'Holder' is not allowed"));
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn)
{
    auto thrower = GameObject::Create("Thrower")->AddComponent<Recorder<'T'>>();
    GameObject::Create("Next")->AddComponent<Recorder<'N'>>();
    // The thrower is created first, so N.Update shows that later behaviours still run, and
    // T.LateUpdate that the thrower itself is not dropped from the frame.
    thrower->onUpdate = [](Recorder<'T'>&) { throw InvalidOperationException("boom"); };
    Step(1);
    EXPECT_EQ(log().Count(LogLevel::Exception, "InvalidOperationException: boom"), 1);
    EXPECT_THAT(Journal(), ::testing::Contains("N.Update"));
    EXPECT_THAT(Journal(), ::testing::Contains("T.LateUpdate"));
}

TEST_F(LifecycleTest, PauseReachesAwakeBehavioursOnActiveObjects)
{
    GameObject::Create("On")->AddComponent<Recorder<>>();
    auto off = GameObject::Create("Off");
    off->AddComponent<Recorder<>>();
    // Off is deactivated after its component has woken, so it is missing from the journal because
    // it is inactive, not because it never had its Awake.
    off->SetActive(false);
    Journal().clear();

    runtime().SimulatePause(true);
    runtime().SimulatePause(false);
    EXPECT_THAT(Journal(), ElementsAre("On.Pause", "On.Resume"));
}

TEST_F(LifecycleTest, QuitRunsQuitHandlersThenDestroysEverything)
{
    GameObject::Create("Keeper")->AddComponent<Recorder<>>();
    // Surviving scene loads does not exempt the object from the destruction at shutdown.
    DontDestroyOnLoad(GameObject::Find("Keeper"));
    Application::quitting().AddListener([] { Journal().push_back("quitting"); });
    Step(1);
    Journal().clear();

    Application::Quit();
    // Quit is a request: the application still counts as playing until the next step, which
    // finishes its updates, runs the quit handlers and the quitting event, and then destroys the
    // objects.
    EXPECT_TRUE(Application::isPlaying());
    Step(1);

    EXPECT_THAT(Journal(), ElementsAre("Keeper.Update", "Keeper.LateUpdate", "Keeper.Quit", "quitting",
                                       "Keeper.OnDisable", "Keeper.OnDestroy"));
    EXPECT_FALSE(Application::isPlaying());
    EXPECT_TRUE(runtime().IsShutDown());
    // After shutdown no further run takes place, so the result is 0.
    EXPECT_EQ(runtime().RunUntilQuit(10), 0);
}

// Uses plain TEST instead of the fixture because no runtime may exist here. The assertion stops
// the test if one is left over, since Destroy would then wait for the end of a frame that nobody
// steps.
TEST(LifecycleWithoutRuntimeTest, DestroyIsImmediateWhenNotPlaying)
{
    ASSERT_EQ(Runtime::Current(), nullptr);
    auto object = GameObject::Create("Loose");
    EXPECT_FALSE(Application::isPlaying());
    Destroy(object);
    EXPECT_FALSE(object->IsAlive());
}

} // namespace
