/*
 * Pins down the exact order of lifecycle calls when behaviours are disabled, added or destroyed
 * while a frame is running, and which callbacks the runtime invokes for differently written
 * classes. Three recording behaviours start in the fixture, each test changes something, and
 * Step() runs frames whose calls are read from the shared journal. Because that journal outlives a
 * test, it is cleared before the part to be compared. The later tests use counters instead, as
 * they care about how often a callback runs and not when.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/tests/Recorder.h"
#include "platform/testing/EngineFixture.h"

using namespace Engine;
using SceneTests::Journal;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace UpdatePassTests
{

using Probe = SceneTests::Recorder<>;

/// Three started behaviours on objects "A", "B" and "C", updated in that order.
class UpdatePassTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        for (const char* name : {"A", "B", "C"})
            probes.push_back(GameObject::Create(name)->AddComponent<Probe>());
        // Runs the first frame so that Start is already behind the trio; clearing afterwards
        // leaves the tests a journal without start-up entries.
        Step(1);
        Journal().clear();
    }

    std::vector<Ptr<Probe>> probes;
};

// One change made in mid-pass, with the full journal expected for that frame and for the one
// after, which shows whether the effect lasts.
struct PassCase
{
    const char* name;
    int actor; // index of the probe whose Update acts, in its first Update of the frame
    std::function<void(std::vector<Ptr<Probe>>&)> action;
    std::vector<std::string> thisFrame;
    std::vector<std::string> nextFrame;
};

// The cases share one rule: the update pass walks the behaviours enabled when it began and skips
// those disabled or destroyed since, while the late pass takes a fresh look. Something enabled in
// between therefore misses Update, but gets LateUpdate in the same frame if it has already
// started.
TEST_F(UpdatePassTest, ChangesDuringTheUpdatePassFollowTheDocumentedSnapshot)
{
    const PassCase cases[] = {
        {"disabling a later one skips it in both passes",
         0,
         [](auto& p) { p[1]->SetEnabled(false); },
         {"A.Update", "B.OnDisable", "C.Update", "A.LateUpdate", "C.LateUpdate"},
         {"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"}},
        {"disabling an earlier one skips its late update",
         2,
         [](auto& p) { p[0]->SetEnabled(false); },
         {"A.Update", "B.Update", "C.Update", "A.OnDisable", "B.LateUpdate", "C.LateUpdate"},
         {"B.Update", "C.Update", "B.LateUpdate", "C.LateUpdate"}},
        {"re-enabling a later one moves it last: no update this frame, a late update",
         0,
         [](auto& p) {
             // Switching off and on gives up B's place and queues it behind C, so the order stays
             // A, C, B in the following frame too.
             p[1]->SetEnabled(false);
             p[1]->SetEnabled(true);
         },
         {"A.Update", "B.OnDisable", "B.OnEnable", "C.Update", "A.LateUpdate", "C.LateUpdate", "B.LateUpdate"},
         {"A.Update", "C.Update", "B.Update", "A.LateUpdate", "C.LateUpdate", "B.LateUpdate"}},
        {"deactivating a later object skips it",
         0,
         [](auto& p) { p[1]->gameObject()->SetActive(false); },
         {"A.Update", "B.OnDisable", "C.Update", "A.LateUpdate", "C.LateUpdate"},
         {"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"}},
        {"destroying a later one at once skips it",
         0,
         [](auto& p) { DestroyImmediate(p[1]->gameObject()); },
         {"A.Update", "B.OnDisable", "B.OnDestroy", "C.Update", "A.LateUpdate", "C.LateUpdate"},
         {"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"}},
        {"a deferred destruction waits for the end of the frame",
         0,
         [](auto& p) { Destroy(p[1]->gameObject()); },
         {"A.Update", "B.Update", "C.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate", "B.OnDisable",
          "B.OnDestroy"},
         {"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"}},
        {"an added behaviour starts next frame",
         0,
         [](auto&) { GameObject::Create("N")->AddComponent<Probe>(); },
         {"A.Update", "N.Awake", "N.OnEnable", "B.Update", "C.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"},
         {"N.Start", "A.Update", "B.Update", "C.Update", "N.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate",
          "N.LateUpdate"}},
        {"one enabled before another was re-enabled runs before it, though it starts later",
         0,
         [](auto& p) {
             // N is enabled before B comes back, so it takes the earlier place. That place dates
             // from enabling, not from Start, hence N ahead of B in the next frame.
             GameObject::Create("N")->AddComponent<Probe>();
             p[1]->SetEnabled(false);
             p[1]->SetEnabled(true);
         },
         {"A.Update", "N.Awake", "N.OnEnable", "B.OnDisable", "B.OnEnable", "C.Update", "A.LateUpdate", "C.LateUpdate",
          "B.LateUpdate"},
         {"N.Start", "A.Update", "C.Update", "N.Update", "B.Update", "A.LateUpdate", "C.LateUpdate", "N.LateUpdate",
          "B.LateUpdate"}},
    };
    for (const PassCase& passCase : cases)
    {
        // Shows which case failed, as all of them go through the same two comparisons.
        SCOPED_TRACE(passCase.name);
        for (const Ptr<Probe>& probe : probes)
            probe->onUpdate = nullptr;
        Ptr<Probe> actor = probes[static_cast<size_t>(passCase.actor)];
        // Two frames follow and the hook runs in both, so the flag limits the action to the first.
        // It lives in the lambda's own copy, which needs mutable to change it.
        actor->onUpdate = [this, &passCase, acted = false](Probe&) mutable {
            if (acted)
                return;
            acted = true;
            passCase.action(probes);
        };
        // Drops the start-up entries that the last line of the loop recorded for the new trio.
        Journal().clear();
        Step(1);
        EXPECT_THAT(Journal(), ElementsAreArray(passCase.thisFrame));
        Journal().clear();
        Step(1);
        EXPECT_THAT(Journal(), ElementsAreArray(passCase.nextFrame));

        // A fresh trio for the next case.
        for (const Ptr<Probe>& probe : probes)
            DestroyImmediate(probe->gameObject());
        // Present just in the cases that create it; left alive, it would write into the next
        // case's journal.
        if (Ptr<GameObject> added = GameObject::Find("N"))
            DestroyImmediate(added);
        probes.clear();
        // Rebuilding restores the order A, B, C, which re-enabling or destroying a behaviour has
        // disturbed.
        for (const char* name : {"A", "B", "C"})
            probes.push_back(GameObject::Create(name)->AddComponent<Probe>());
        Step(1);
    }
}

TEST_F(UpdatePassTest, BehaviourAddedDuringTheStartPassStartsNextFrame)
{
    auto spawner = GameObject::Create("S")->AddComponent<Probe>();
    // The hook can be set after AddComponent, because Awake and OnEnable run inside that call but
    // Start waits for the next frame.
    spawner->onStart = [](Probe&) { GameObject::Create("N")->AddComponent<Probe>(); };
    Step(1);
    // N is awake and enabled at once, yet the running start pass does not pick it up, so it gets
    // neither Start nor any update in this frame.
    EXPECT_THAT(Journal(),
                ElementsAre("S.Awake", "S.OnEnable", "S.Start", "N.Awake", "N.OnEnable", "A.Update", "B.Update",
                            "C.Update", "S.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate", "S.LateUpdate"));
    Journal().clear();
    Step(1);
    EXPECT_THAT(Journal(), ElementsAre("N.Start", "A.Update", "B.Update", "C.Update", "S.Update", "N.Update",
                                       "A.LateUpdate", "B.LateUpdate", "C.LateUpdate", "S.LateUpdate", "N.LateUpdate"));
}

TEST_F(UpdatePassTest, BehaviourThatDisablesItselfInStartGetsNoUpdateUntilEnabledAgain)
{
    auto shy = GameObject::Create("S")->AddComponent<Probe>();
    shy->onStart = [](Probe& self) { self.SetEnabled(false); };
    // Two frames show that the behaviour stays out of both passes, not just out of the one it was
    // disabled in.
    Step(2);
    EXPECT_THAT(Journal(), ElementsAre("S.Awake", "S.OnEnable", "S.Start", "S.OnDisable", "A.Update", "B.Update",
                                       "C.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate", "A.Update",
                                       "B.Update", "C.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"));
    Journal().clear();
    // OnEnable is recorded by this call, before the frame runs. Start is not repeated, and S
    // updates last.
    shy->SetEnabled(true);
    Step(1);
    EXPECT_THAT(Journal(), ElementsAre("S.OnEnable", "A.Update", "B.Update", "C.Update", "S.Update", "A.LateUpdate",
                                       "B.LateUpdate", "C.LateUpdate", "S.LateUpdate"));
}

// Classes that override some of the frame callbacks, in the ways a game may write them.
struct Counts
{
    int updates = 0;
    int lateUpdates = 0;
};

// Common base that lets the test read the counters of any variant through one pointer type. It
// overrides no callback itself, so a count comes from the derived class.
class Counted : public MonoBehaviour
{
public:
    Counts counts;
};

class UpdateOnly : public Counted
{
public:
    void Update() override { ++counts.updates; }
};

class LateOnlyCallingTheBase : public Counted
{
protected:
    void LateUpdate() override
    {
        // Calling the base version must not make the override look absent: LateUpdate is still
        // expected three times in three frames.
        MonoBehaviour::LateUpdate();
        ++counts.lateUpdates;
    }
};

// Access does not affect virtual dispatch, so these are called through the base class although
// they cannot be named from outside.
class PrivateOverrides : public Counted
{
    void Update() override { ++counts.updates; }
    void LateUpdate() override { ++counts.lateUpdates; }
};

// Declares nothing, so the overrides have to be found in a class between this one and
// MonoBehaviour.
class InheritsTheOverrides : public PrivateOverrides
{
};

// Spreads the two overrides over two levels of inheritance; both must be noticed.
class ExtendsUpdateOnly : public UpdateOnly
{
protected:
    void LateUpdate() override
    {
        MonoBehaviour::LateUpdate();
        ++counts.lateUpdates;
    }
};

class UpdateOverloaded : public Counted
{
public:
    using MonoBehaviour::Update;
    // A separate function that happens to share the name. The using line keeps Update() visible
    // beside it, and since nothing overrides that one, the expected count is 0.
    void Update(int steps) { counts.updates += steps; }
};

// Has virtual functions of its own, so a class that lists it first normally holds its behaviour
// part at a different address from the whole object.
class Listener
{
public:
    virtual ~Listener() = default;
    virtual void OnHeard() {}
};

// The behaviour is not the object's first base: its callbacks are reached through adjusting entries.
class BehaviourAfterAnotherBase : public Listener, public Counted
{
public:
    void Update() override { ++counts.updates; }

protected:
    void LateUpdate() override { ++counts.lateUpdates; }
};

struct OverrideCase
{
    const char* name;
    std::function<Ptr<Counted>(GameObject&)> add;
    Counts expected; // over three frames
};

// The concrete class is known to AddComponent at compile time here.
template <class T> Ptr<Counted> AddTyped(GameObject& object) { return object.AddComponent<T>(); }
// Here the object is made first and then handed over, so the class is not given to AddComponent as
// a template argument. The cast yields null if the result is not a Counted.
template <class T> Ptr<Counted> AddMadeElsewhere(GameObject& object)
{
    return std::dynamic_pointer_cast<Counted>(object.AddComponent(MakeObject<T>()));
}

TEST_F(UpdatePassTest, EachOverriddenCallbackIsCalledEveryFrameWhateverWayItIsWritten)
{
    const OverrideCase cases[] = {
        {"only Update", AddTyped<UpdateOnly>, {3, 0}},
        {"only LateUpdate, calling the base", AddTyped<LateOnlyCallingTheBase>, {0, 3}},
        {"private overrides", AddTyped<PrivateOverrides>, {3, 3}},
        {"overrides inherited from a base class", AddTyped<InheritsTheOverrides>, {3, 3}},
        {"LateUpdate added by a subclass", AddTyped<ExtendsUpdateOnly>, {3, 3}},
        {"Update overloaded, not overridden", AddTyped<UpdateOverloaded>, {0, 0}},
        {"made elsewhere, only LateUpdate", AddMadeElsewhere<LateOnlyCallingTheBase>, {0, 3}},
        {"made elsewhere, both", AddMadeElsewhere<InheritsTheOverrides>, {3, 3}},
        {"behaviour after another base", AddTyped<BehaviourAfterAnotherBase>, {3, 3}},
        {"made elsewhere, behaviour after another base", AddMadeElsewhere<BehaviourAfterAnotherBase>, {3, 3}},
    };
    for (const OverrideCase& overrideCase : cases)
    {
        SCOPED_TRACE(overrideCase.name);
        auto object = GameObject::Create("Counted");
        Ptr<Counted> behaviour = overrideCase.add(*object);
        // Ends the whole test on null, since the lines below read through the pointer.
        ASSERT_NE(behaviour, nullptr);
        // Start and the first Update fall in the same frame, so three frames give three calls and
        // not two.
        Step(3);
        EXPECT_EQ(behaviour->counts.updates, overrideCase.expected.updates);
        EXPECT_EQ(behaviour->counts.lateUpdates, overrideCase.expected.lateUpdates);
        // Removes the object before the next case, so one variant is alive at a time beside the
        // trio.
        DestroyImmediate(object);
    }
}

TEST_F(UpdatePassTest, UpdatingCountHoldsBehavioursThatOverrideUpdate)
{
    EXPECT_EQ(runtime().UpdatingBehaviourCount(), 3);
    // Has no Update of its own and is left out: three probes plus the waiting behaviour make 4.
    GameObject::Create("Late")->AddComponent<LateOnlyCallingTheBase>();
    auto waiting = GameObject::Create("Waiting")->AddComponent<UpdateOnly>();
    EXPECT_EQ(runtime().UpdatingBehaviourCount(), 4); // waiting for Start
    Step(1);
    // Starting does not change the number, because the behaviour was counted from the moment it
    // was enabled.
    EXPECT_EQ(runtime().UpdatingBehaviourCount(), 4);
    waiting->SetEnabled(false);
    probes[0]->SetEnabled(false);
    // Disabling takes effect without a frame in between: 4 less the two disabled leaves B and C.
    EXPECT_EQ(runtime().UpdatingBehaviourCount(), 2);
}

} // namespace UpdatePassTests
