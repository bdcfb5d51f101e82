/*
 * Exercises scene loading, unloading, creation and object lookup against a three-entry build list
 * that the fixture registers before each test. A load asked for between frames takes effect at
 * once, so many tests assert right after the call, while asynchronous work and loads asked for
 * inside a frame need Step() before the result shows. Scene handles and object pointers taken
 * before a load are questioned afterwards to see what survived it. A recording behaviour supplies
 * a hook into Update, and a coroutine near the end waits on a load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Time.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/tests/Recorder.h"
#include "platform/testing/EngineFixture.h"

using namespace Engine;
using SceneTests::Journal;
using SceneTests::Recorder;
using ::testing::ElementsAre;

namespace
{

class SceneManagerTest : public EngineFixture
{
protected:
    // Declines the fixture's own scene, because these tests load scenes from the build list and
    // compare scene counts and positions.
    bool WantsTestScene() const override { return false; }

    void SetUp() override
    {
        EngineFixture::SetUp();
        Journal().clear();
        // Registration order gives the build index: Boot is 0, Menu 1 and Level 2. Tests load by
        // these numbers, so a new entry belongs at the end.
        SceneManager::AddToBuildList("Boot", [](Scene&) { GameObject::Create("Boot Root"); });
        SceneManager::AddToBuildList("Menu", [](Scene&) {
            GameObject::Create("Menu Root");
            GameObject::Create("Menu Second");
        });
        SceneManager::AddToBuildList("Level", [](Scene&) { GameObject::Create("Level Root"); }, "Levels/Level.scene");
    }

    // Keeps the order of the scene's roots, so an ElementsAre match checks sibling order as well
    // as content.
    static std::vector<std::string> RootNames(const Scene& scene)
    {
        std::vector<std::string> names;
        for (const Ptr<GameObject>& root : scene.GetRootGameObjects())
            names.push_back(root->Name());
        return names;
    }
};

// Marking the root carries its child along into the separate "DontDestroyOnLoad" scene. That scene
// is left out of sceneCount(), which is why the count is 1 after the load although two scenes hold
// objects.
TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsDontDestroyOnLoadObjects)
{
    SceneManager::LoadScene(0);
    auto kept = GameObject::Create("Kept");
    auto child = GameObject::Create("Kept Child", kept->transform());
    DontDestroyOnLoad(kept);
    auto lost = GameObject::Create("Lost");

    SceneManager::LoadScene("Menu");

    EXPECT_TRUE(kept->IsAlive());
    EXPECT_TRUE(child->IsAlive());
    EXPECT_FALSE(lost->IsAlive());
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(child->scene(), kept->scene());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_THAT(RootNames(SceneManager::GetActiveScene()), ElementsAre("Menu Root", "Menu Second"));
}

// A frame lasts 1/64 second here, so 32 frames make 0.5. The single load sets the level clock back
// to zero; the additive one leaves it running, giving 0.5 + 0.5 = 1.0.
TEST_F(SceneManagerTest, TheLevelsPlayTimeStartsAgainOnlyWithASingleLoad)
{
    Step(64);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), Time::time());
    SceneManager::LoadScene(0);
    Step(32);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.5f);
    SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    Step(32);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 1.0f);
}

// A refused call does not throw: the child stays in Boot under its parent, and the refusal shows
// in the log.
TEST_F(SceneManagerTest, DontDestroyOnLoadOfAChildOnlyWarns)
{
    SceneManager::LoadScene(0);
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child", parent->transform());
    DontDestroyOnLoad(child);
    EXPECT_EQ(child->scene().name(), "Boot");
    EXPECT_TRUE(log().ContainsFragment("DontDestroyOnLoad only works for root objects"));
}

TEST_F(SceneManagerTest, AdditiveLoadAndAsyncUnloadReportThroughSignals)
{
    std::vector<std::string> events;
    // Listeners go in before the first load, otherwise "loaded Boot single" would be missing from
    // the events.
    SceneManager::sceneLoaded().AddListener([&](Scene scene, LoadSceneMode mode) {
        events.push_back("loaded " + scene.name() + (mode == LoadSceneMode::Additive ? " additive" : " single"));
    });
    SceneManager::sceneUnloaded().AddListener([&](Scene scene) { events.push_back("unloaded " + scene.name()); });

    SceneManager::LoadScene(0);
    SceneManager::LoadScene(2, LoadSceneMode::Additive);
    Scene level = SceneManager::GetSceneByPath("Levels/Level.scene");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
    EXPECT_EQ(level.buildIndex(), 2);

    // The call only queues the work. The scene stays loaded until a frame has run, so the handle
    // is checked on both sides of Step(1).
    Ptr<AsyncOperation> unload = SceneManager::UnloadSceneAsync(level);
    ASSERT_NE(unload, nullptr);
    EXPECT_FALSE(unload->isDone());
    EXPECT_TRUE(level.isLoaded());
    Step(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(level.IsValid());
    // An unloaded scene's handle still knows its name although IsValid() is false, so code holding
    // a stale handle can report which scene it was.
    EXPECT_EQ(level.name(), "Level");
    EXPECT_THAT(events, ElementsAre("loaded Boot single", "loaded Level additive", "unloaded Level"));
}

TEST_F(SceneManagerTest, UnloadAnswersNoneWhenThereIsNothingToUnload)
{
    SceneManager::LoadScene(0);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Menu"), nullptr);                         // not loaded
    EXPECT_EQ(SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene()), nullptr); // the only one
    // A default-constructed handle refers to no scene and gets the same null answer instead of an
    // exception.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(Scene()), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadCompletesOnALaterFrameAndCanBeHeld)
{
    SceneManager::LoadScene(0);
    Ptr<AsyncOperation> load = SceneManager::LoadSceneAsync("Menu");
    // Holding has to be set before a frame runs. The load then waits at progress 0.9 with the old
    // scene active, and completes in the first frame after the hold is lifted.
    load->SetAllowSceneActivation(false);
    int completions = 0;
    load->OnCompleted([&](AsyncOperation&) { ++completions; });
    Step(2);
    EXPECT_FALSE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");

    load->SetAllowSceneActivation(true);
    Step(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
}

TEST_F(SceneManagerTest, LoadAskedForDuringAFrameHappensAtTheStartOfTheNext)
{
    SceneManager::LoadScene(0);
    auto trigger = GameObject::Create("Trigger")->AddComponent<Recorder<'T'>>();
    trigger->onUpdate = [](Recorder<'T'>& self) {
        // The recorder raises its count before calling the hook, so 1 means the first Update. The
        // test keeps the request to that one frame.
        if (self.updates == 1)
            SceneManager::LoadScene("Menu");
    };
    Step(1);
    // The frame that made the request finishes with the old scene intact, so the behaviour calling
    // LoadScene is not destroyed while its own Update is running.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
    EXPECT_TRUE(trigger->IsAlive());
    Step(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_FALSE(trigger->IsAlive());
}

// The synchronous calls throw for an index or name outside the build list, while the asynchronous
// one returns null and logs, so its callers must check the result.
TEST_F(SceneManagerTest, UnknownScenesAreRefused)
{
    EXPECT_THROW(SceneManager::LoadScene(7), ArgumentException);
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), ArgumentException);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log().ContainsFragment("Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(SceneManagerTest, AfterFirstSceneLoadCallbacksRunOnce)
{
    int calls = 0;
    // The callback waits for the scene at build index 0, not for whichever loads first: loading
    // Menu leaves the count at 0. By the time it runs, Boot is already active.
    SceneManager::RegisterAfterFirstSceneLoad([&] {
        ++calls;
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
    });
    SceneManager::LoadScene(1);
    EXPECT_EQ(calls, 0);
    SceneManager::LoadScene(0);
    SceneManager::LoadScene(0);
    EXPECT_EQ(calls, 1);
    // Registering after that moment has passed runs the callback immediately, taking the count
    // from 1 to 11.
    SceneManager::RegisterAfterFirstSceneLoad([&] { calls += 10; });
    EXPECT_EQ(calls, 11);
}

TEST_F(SceneManagerTest, CreatedScenesTakeNewObjectsAndRootObjectsMove)
{
    SceneManager::LoadScene(0);
    Scene managers = SceneManager::CreateScene("Managers");
    // Names of created scenes must be unique while the first one exists.
    EXPECT_THROW(SceneManager::CreateScene("Managers"), ArgumentException);
    EXPECT_EQ(managers.path(), "");
    EXPECT_EQ(managers.buildIndex(), -1);

    ASSERT_TRUE(SceneManager::SetActiveScene(managers));
    // New objects without a parent land in the active scene, so the scene has to be made active
    // before this line.
    auto service = GameObject::Create("Service");
    EXPECT_EQ(service->scene(), managers);

    auto root = GameObject::Find("Boot Root");
    SceneManager::MoveGameObjectToScene(root, managers);
    // Puts the moved object ahead of Service, which was in the scene before it, and so settles the
    // order expected next.
    root->transform()->SetAsFirstSibling();
    EXPECT_THAT(RootNames(managers), ElementsAre("Boot Root", "Service"));
    EXPECT_EQ(SceneManager::GetSceneByName("Boot").rootCount(), 0);

    // A child cannot change scene apart from its parent, so the move is rejected with an
    // exception.
    auto child = GameObject::Create("Child", service->transform());
    EXPECT_THROW(SceneManager::MoveGameObjectToScene(child, SceneManager::GetSceneByName("Boot")), ArgumentException);
    EXPECT_EQ(SceneManager::GetSceneAt(1), managers);
    EXPECT_THROW(SceneManager::GetSceneAt(2), ArgumentOutOfRangeException);
}

// Adds nothing to its base, so the searches below count just the objects this test marks.
class Marker : public MonoBehaviour
{
};

TEST_F(SceneManagerTest, FindObjectsOfTypeSearchesLoadedScenesWithOrWithoutInactive)
{
    SceneManager::LoadScene(0);
    GameObject::Create("A")->AddComponent<Marker>();
    auto inactive = GameObject::Create("B");
    inactive->AddComponent<Marker>();
    inactive->SetActive(false);
    auto kept = GameObject::Create("C");
    kept->AddComponent<Marker>();
    DontDestroyOnLoad(kept);

    // A and C match, since objects kept across loads are searched too; passing true adds the
    // inactive B. Find() by name skips B in the same way.
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 3u);
    EXPECT_EQ(FindObjectOfType<Marker>()->Name(), "A");
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_EQ(GameObject::Find("C"), kept);
}

} // namespace

namespace
{

class Loader : public MonoBehaviour
{
public:
    std::vector<std::string> notes;

    // Static, with the object passed as a raw pointer that the coroutine frame stores, so the
    // loader must stay alive until the routine ends.
    static IEnumerator LoadMenu(Loader* self)
    {
        self->notes.push_back("asked in frame " + std::to_string(Time::frameCount()));
        // Additive matters: a single load would replace the scene that holds the loader. The
        // routine resumes once the yielded operation is done, so the scene can be queried on the
        // next line.
        co_yield SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
        self->notes.push_back("menu loaded: " + std::to_string(SceneManager::GetSceneByName("Menu").isLoaded()));
    }
};

TEST_F(SceneManagerTest, RoutineCanYieldAnAsyncLoad)
{
    SceneManager::LoadScene(0);
    auto loader = GameObject::Create("Loader")->AddComponent<Loader>();
    loader->StartCoroutine(Loader::LoadMenu(loader.get()));
    Step(1);
    EXPECT_THAT(loader->notes, ElementsAre("asked in frame 0", "menu loaded: 1"));
}

} // namespace
