/*
 * Turns templates into live objects and checks the result: names, parents, field values, wake
 * counts, log text and the database's list of failed files. Templates come from JSON files written
 * to a temporary folder, or from builder and filler functions given in code. The fixture builds
 * one database over that folder and lends it to the static Addressables, so teardown has to clear
 * the static state as well as the fixture's own. Asynchronous loads finish when a test steps
 * enough frames, or at once through WaitForCompletion.
 */
#include "AssetTestSupport.h"

#include "platform/assets/Addressables.h"
#include "platform/assets/Prefab.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTypes.h"

using namespace Engine;

namespace PrefabTests
{
// Records when it wakes and what its authored volume was at that moment.
class AudioService : public MonoBehaviour, public IAssetFieldReader
{
public:
    float m_Volume = 1.0f;
    // Stays at -1 until Awake runs, which keeps "never woke" apart from the default volume of 1.
    float volumeAtAwake = -1.0f;
    int awakeCount = 0;
    Ptr<ScriptableObject> m_Settings;

    void ReadFields(const Json& fields, AssetLoadContext& context) override
    {
        context.Read(fields, "_Volume", m_Volume);
        // A reference that finds no asset leaves the member null and logs the field's path; the
        // component is still created.
        context.ReadReference(fields, "_Settings", m_Settings);
    }

protected:
    void Awake() override
    {
        ++awakeCount;
        // Copying the value here shows whether fields were set before waking: an authored 0.25 is
        // recorded as 0.25, while a late read would leave the default 1 on record.
        volumeAtAwake = m_Volume;
    }
};

class GameSettings : public ScriptableObject
{
};

// An engine per test with a content folder, a local registry and an asset database over it.
class PrefabTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ModuleInfo module;
        module.Name = "tests";
        types.AddModule(module);
        RegisterAssetTypes(types);
        // Bases are registered ahead of the types that name them, from Component down to
        // MonoBehaviour and then AudioService.
        types.Register<Component>("Engine.Component");
        types.Register<Behaviour>("Engine.Behaviour").Base<Component>();
        types.Register<MonoBehaviour>("Engine.MonoBehaviour").Base<Behaviour>();
        RegisterUiTypes(types);
        types.Register<Prefab>("Engine.Prefab").Base<ScriptableObject>().Factory();
        types.Register<GameSettings>("Tests.GameSettings").Base<ScriptableObject>().Factory();
        types.Register<AudioService>("Tests.AudioService")
            .Base<MonoBehaviour>()
            .Interface<IAssetFieldReader>()
            .Factory();
        // The database gets the address of the fixture's own registry, so the registry has to
        // outlive it.
        database = std::make_unique<AssetDatabase>(folder.Path(), &types);
        // Addressables is given a raw pointer while the fixture keeps ownership; TearDown
        // therefore resets Addressables before it destroys the database.
        Addressables::SetDatabase(database.get());
    }
    // The order matters: first the static users of the database and the registered templates, then
    // the database with its assets, and the engine last, so that assets are released while the
    // engine is still up.
    void TearDown() override
    {
        Addressables::ResetForTests();
        PrefabRegistry::Clear();
        database->Clear();
        database.reset();
        EngineFixture::TearDown();
    }

    // Passes when one logged error holds the fragment.
    ::testing::AssertionResult Logged(const std::string& fragment)
    {
        // A fragment is enough, so callers can leave out the prefix of a log line.
        if (log().ContainsFragment(fragment))
            return ::testing::AssertionSuccess();
        // On failure the whole log is added to the message, so the test output shows what was
        // logged instead of the expected text.
        auto failure = ::testing::AssertionFailure() << "log:";
        for (const auto& line : log().Messages())
            failure << "\n  " << line;
        return failure;
    }

    // Members are destroyed in reverse order, so the database would go before the registry and
    // folder it was built over even if TearDown had not reset it.
    AssetTests::TempFolder folder;
    TypeRegistry types;
    std::unique_ptr<AssetDatabase> database;
};

// The root has no name of its own, so copies take the asset's name, "Audio". The position leaves
// out z, which is expected to read as 0. The two children cover an active and an inactive object.
const char* AudioPrefab = R"({"$type": "Engine.Prefab", "name": "Audio", "guid": "g-audio", "root": {
    "tag": "Audio", "layer": 5, "position": {"x": 1, "y": 2},
    "components": [{"$type": "Tests.AudioService", "_Volume": 0.25, "_Settings": {"$ref": "Settings"}},
                   {"$type": "Engine.CanvasGroup", "alpha": 0.5}],
    "children": [{"name": "Music", "components": [{"$type": "Tests.AudioService"}]},
                 {"name": "Hidden", "active": false, "components": [{"$type": "Tests.AudioService"}]}]}})";
} // namespace PrefabTests

using namespace PrefabTests;

TEST_F(PrefabTest, BuilderTemplateIsNamedCloneAndAwakeRunsInsideTheCall)
{
    PrefabRegistry::Register("Audio", [] {
        auto root = GameObject::Create("Built");
        root->AddComponent<AudioService>();
        return root;
    });
    // The copy is named after the registered key, not after the "Built" object that the builder
    // creates.
    auto instance = Instantiate("Audio");
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->Name(), "Audio(Clone)");
    EXPECT_EQ(instance->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(instance->transform()->parent(), nullptr);
    // No frame is stepped before this check, so Awake must have run inside Instantiate, and just
    // once although the builder added the component itself.
    EXPECT_EQ(instance->GetComponent<AudioService>()->awakeCount, 1);
}

TEST_F(PrefabTest, FillerTemplateWakesOnceFilled)
{
    // The filler receives a root whose components do not wake while it runs, so the 0.75 set here
    // is what Awake later sees.
    auto prefab = Prefab::FromFiller("Panel", [](const Ptr<GameObject>& root) {
        auto audio = root->AddComponent<AudioService>();
        audio->m_Volume = 0.75f;
        EXPECT_EQ(audio->awakeCount, 0);
    });
    auto parent = GameObject::Create("Parent");
    auto instance = Instantiate(prefab, parent->transform());
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->transform()->parent(), parent->transform());
    auto audio = instance->GetComponent<AudioService>();
    EXPECT_EQ(audio->awakeCount, 1);
    EXPECT_EQ(audio->volumeAtAwake, 0.75f);
    // Holding back the wake must not leak into the result: the finished root is active.
    EXPECT_TRUE(instance->activeSelf());
}

TEST_F(PrefabTest, JsonTemplateBuildsTheTreeWithFieldsSetBeforeAwake)
{
    // With no guid in the file, the asset is found by its path without the extension, "Settings",
    // which is also what the template's "$ref" uses.
    folder.Write("Settings.json", R"({"$type": "Tests.GameSettings"})");
    folder.Write("prefabs/Audio.json", AudioPrefab);
    ASSERT_EQ(database->LoadAll(), 2);
    auto prefab = database->Get<Prefab>("g-audio");
    ASSERT_TRUE(prefab);

    auto instance = Instantiate(prefab);
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->Name(), "Audio(Clone)");
    EXPECT_EQ(instance->tag(), "Audio");
    EXPECT_EQ(instance->layer(), 5);
    EXPECT_EQ(instance->transform()->localPosition(), Vector3(1.0f, 2.0f, 0.0f));
    auto audio = instance->GetComponent<AudioService>();
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->awakeCount, 1);
    EXPECT_EQ(audio->volumeAtAwake, 0.25f);
    EXPECT_EQ(audio->m_Settings, database->Find("Settings"));
    EXPECT_EQ(instance->GetComponent<CanvasGroup>()->alpha(), 0.5f);

    ASSERT_EQ(instance->transform()->childCount(), 2);
    auto music = instance->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(music->Name(), "Music");
    EXPECT_EQ(music->GetComponent<AudioService>()->awakeCount, 1);
    auto hidden = instance->transform()->GetChild(1)->gameObject();
    EXPECT_FALSE(hidden->activeSelf());
    // The component exists on the inactive child but has not woken, unlike the one on its active
    // sibling.
    EXPECT_EQ(hidden->GetComponent<AudioService>()->awakeCount, 0);
}

TEST_F(PrefabTest, CopyOfACopyGoesThroughItsTemplate)
{
    folder.Write("Settings.json", R"({"$type": "Tests.GameSettings"})");
    folder.Write("prefabs/Audio.json", AudioPrefab);
    database->LoadAll();
    auto first = Instantiate(database->Get<Prefab>("g-audio"));
    ASSERT_TRUE(first);
    auto second = Instantiate(first);
    ASSERT_TRUE(second);
    // The suffix is added to the name of the object being copied, so "Audio(Clone)" gains a second
    // "(Clone)".
    EXPECT_EQ(second->Name(), "Audio(Clone)(Clone)");
    // A copy of a copy still points to the original template, which is what allows it to be copied
    // again.
    EXPECT_EQ(PrefabOf(second), database->Get<Prefab>("g-audio"));
    EXPECT_EQ(second->GetComponent<AudioService>()->awakeCount, 1);

    auto plain = GameObject::Create("Plain");
    // An object made by hand has no template to go through, so the call logs an error and returns
    // null; an unregistered name ends the same way.
    EXPECT_EQ(Instantiate(plain), nullptr);
    EXPECT_TRUE(Logged("Cannot copy 'Plain': it was not made from a template"));
    EXPECT_EQ(Instantiate("Unknown"), nullptr);
    EXPECT_TRUE(Logged("No template is registered as 'Unknown'"));
}

TEST_F(PrefabTest, BadTemplatesNameTheFileAndLeaveNothingBehind)
{
    // Two faults in one file: both must be reported, so reading goes on after the first.
    folder.Write("prefabs/Shape.json", R"({"$type": "Engine.Prefab", "root": {"name": 3, "children": {}}})");
    folder.Write("prefabs/Type.json",
                 R"({"$type": "Engine.Prefab", "root": {"components": [{"$type": "Tests.Missing"}]}})");
    folder.Write("prefabs/Field.json", R"({"$type": "Engine.Prefab", "root": {"components": [
        {"$type": "Tests.AudioService", "_Volume": "loud"}]}})");
    // Templates do not nest: a reference in place of an object would become an empty object.
    folder.Write("prefabs/Nested.json",
                 R"({"$type": "Engine.Prefab", "root": {"children": [{"name": "A"}, {"$ref": "prefabs/Field"}]}})");
    // Of the four files only Field.json loads. The wrong shape, the unknown type and the nested
    // reference are found at load, while a component's field values are not read yet.
    EXPECT_EQ(database->LoadAll(), 1);
    EXPECT_TRUE(Logged("Asset 'prefabs/Shape.json': field 'root.name' must be a string"));
    EXPECT_TRUE(Logged("Asset 'prefabs/Shape.json': field 'root.children' must be an array"));
    EXPECT_TRUE(Logged("Asset 'prefabs/Type.json': field 'root.components[0]' has unknown type 'Tests.Missing'"));
    EXPECT_TRUE(Logged("Asset 'prefabs/Nested.json': field 'root.children[1]' is a reference {\"$ref\"}, but "
                       "templates do not nest"));
    // The expected order is by file name, not the order in which the files were written above.
    const std::vector<std::string> failedAtLoad{"prefabs/Nested.json", "prefabs/Shape.json", "prefabs/Type.json"};
    EXPECT_EQ(database->FailedFiles(), failedAtLoad);

    // Counting scene roots before and after the failed call shows that no partly built object
    // stays in the scene.
    int rootsBefore = SceneManager::GetActiveScene().rootCount();
    EXPECT_EQ(Instantiate(database->Get<Prefab>("prefabs/Field")), nullptr);
    EXPECT_TRUE(Logged("Asset 'prefabs/Field.json': field 'root.components[0]._Volume' must be a number"));
    EXPECT_TRUE(Logged("Template 'prefabs/Field.json' could not be instantiated"));
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), rootsBefore);
    // Component fields are read when the template is instantiated: their errors count its file then.
    auto failed = failedAtLoad;
    // Field.json goes last although its name sorts first, because it failed after the load had
    // listed the others.
    failed.push_back("prefabs/Field.json");
    EXPECT_EQ(database->FailedFiles(), failed);
}

TEST_F(PrefabTest, AReferenceLeftEmptyInATemplateCountsItsFileAndTheCopyIsMade)
{
    folder.Write("prefabs/Audio.json", R"({"$type": "Engine.Prefab", "root": {"components": [
        {"$type": "Tests.AudioService", "_Settings": {"$ref": "Nowhere"}}]}})");
    ASSERT_EQ(database->LoadAll(), 1);
    // The file is still counted as good here, since the component's reference is not looked up
    // until the template is instantiated.
    ASSERT_TRUE(database->FailedFiles().empty());
    auto instance = Instantiate(database->Get<Prefab>("prefabs/Audio"));
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetComponent<AudioService>()->m_Settings, nullptr);
    EXPECT_TRUE(Logged("Asset 'prefabs/Audio.json': field 'root.components[0]._Settings' refers to 'Nowhere'"));
    EXPECT_EQ(database->FailedFiles(), std::vector<std::string>{"prefabs/Audio.json"});
}

TEST_F(PrefabTest, AComponentKeyNoReaderTookIsWarnedOnceAcrossCopies)
{
    folder.Write("prefabs/Typo.json", R"({"$type": "Engine.Prefab", "root": {"components": [
        {"$type": "Tests.AudioService", "_Volme": 0.5}, {"$type": "Engine.CanvasGroup", "alpha": 0.5}]}})");
    ASSERT_EQ(database->LoadAll(), 1);
    auto prefab = database->Get<Prefab>("prefabs/Typo");
    ASSERT_TRUE(Instantiate(prefab));
    ASSERT_TRUE(Instantiate(prefab));
    // The whole list of warnings is compared, so this also proves that the second copy adds none
    // and that the known "alpha" key is not reported.
    EXPECT_EQ(log().Messages(LogLevel::Warning),
              std::vector<std::string>{
                  "[AssetDatabase] Asset 'prefabs/Typo.json': unknown field 'root.components[0]._Volme' is ignored"});
}

TEST_F(PrefabTest, AddressableLoadCompletesOnALaterFrame)
{
    folder.Write("Settings.json", R"({"$type": "Tests.GameSettings", "guid": "g-settings"})");
    database->LoadAll();
    auto load = Addressables::LoadAssetAsync<GameSettings>("g-settings");
    // The asset is already in memory after LoadAll, yet the task must not complete inside the
    // call; callers can rely on at least one frame passing.
    EXPECT_FALSE(load.IsCompleted());
    Step(1);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(load.Result(), database->Find("g-settings"));
}

TEST_F(PrefabTest, AddressableFailuresCompleteTheTaskWithAnException)
{
    folder.Write("Settings.json", R"({"$type": "Tests.GameSettings"})");
    database->LoadAll();
    // Makes a chosen key fail with exactly this message, without a file for it.
    Addressables::FailKey("Scripted", "[Test] scripted failure");
    struct Case
    {
        std::string key;
        std::string message;
    };
    // The three cases are a key that is not known, an asset of another type than the one asked
    // for, and a failure set up by FailKey.
    const Case cases[] = {
        {"missing", "[Addressables] No asset is known under key 'missing'"},
        {"Settings", "[Addressables] The asset under key 'Settings' is a GameSettings, not a Prefab"},
        {"Scripted", "[Test] scripted failure"},
    };
    for (const auto& c : cases)
    {
        auto load = Addressables::LoadAssetAsync<Prefab>(c.key);
        // Failures keep the same timing as successes: nothing is reported until the next frame.
        EXPECT_FALSE(load.IsCompleted());
        Step(1);
        ASSERT_TRUE(load.IsFaulted()) << c.key;
        EXPECT_EQ(DescribeException(load.GetException()), "InvalidKeyException: " + c.message);
    }
}

TEST_F(PrefabTest, AssetReferenceLoadsAndInstantiates)
{
    // No file is written in this test, so the key "Audio" has to be resolved through the
    // registered templates.
    PrefabRegistry::Register("Audio", [] {
        auto root = GameObject::Create("Built");
        root->AddComponent<AudioService>();
        return root;
    });
    AssetReference empty;
    EXPECT_FALSE(empty.RuntimeKeyIsValid());

    AssetReference reference("Audio");
    EXPECT_TRUE(reference.RuntimeKeyIsValid());
    auto load = reference.LoadAssetAsync<Prefab>();
    // The reference is valid as soon as a load has started, but its asset stays null until that
    // load completes.
    EXPECT_TRUE(reference.IsValid());
    EXPECT_EQ(reference.Asset(), nullptr);
    Step(1);
    EXPECT_TRUE(reference.IsDone());
    EXPECT_EQ(reference.Asset(), PrefabRegistry::Find("Audio"));

    // With a delay of 3, two steps leave the task pending and the third completes it.
    Addressables::SetCompletionDelayFrames(3);
    auto parent = GameObject::Create("Parent");
    auto instantiate = reference.InstantiateAsync(parent->transform());
    Step(2);
    EXPECT_FALSE(instantiate.IsCompleted());
    Step(1);
    ASSERT_TRUE(instantiate.IsCompletedSuccessfully());
    EXPECT_EQ(instantiate.Result()->Name(), "Audio(Clone)");
    EXPECT_EQ(instantiate.Result()->transform()->parent(), parent->transform());
    reference.ReleaseAsset();
    EXPECT_EQ(reference.Asset(), nullptr);
}

TEST_F(PrefabTest, AssetReferenceWaitForCompletionFinishesTheRunningLoadNow)
{
    folder.Write("Settings.json", R"({"$type": "Tests.GameSettings", "guid": "g-settings"})");
    database->LoadAll();
    // No frame is stepped before the waits below, so with this delay only WaitForCompletion can
    // finish the loads.
    Addressables::SetCompletionDelayFrames(5);

    // Waiting does not start a load: without one the result is null and the reference is not done.
    AssetReference nothingStarted("g-settings");
    EXPECT_EQ(nothingStarted.WaitForCompletion(), nullptr);
    EXPECT_FALSE(nothingStarted.IsDone());

    AssetReference reference("g-settings");
    auto load = reference.LoadAssetAsync<GameSettings>();
    bool resumedInside = false;
    // Continuations run before WaitForCompletion returns, so calling code must expect its own
    // callbacks to run inside that call.
    load.OnCompleted([&resumedInside] { resumedInside = true; });
    EXPECT_EQ(reference.WaitForCompletion(), database->Find("g-settings"));
    EXPECT_TRUE(resumedInside);
    EXPECT_TRUE(reference.IsDone());
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(load.Result(), database->Find("g-settings"));
    // The load's own frame finds it completed and changes nothing.
    reference.ReleaseAsset();
    // Steps up to the frame on which the delayed load was due; it must not put the asset back into
    // the released reference.
    Step(5);
    EXPECT_EQ(reference.Asset(), nullptr);

    AssetReference missing("nowhere");
    auto failed = missing.LoadAssetAsync<GameSettings>();
    // A failed load gives null here instead of throwing; the exception is kept in the task, and
    // the reference still counts as done.
    EXPECT_EQ(missing.WaitForCompletion(), nullptr);
    EXPECT_TRUE(missing.IsDone());
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_EQ(DescribeException(failed.GetException()),
              "InvalidKeyException: [Addressables] No asset is known under key 'nowhere'");
}

TEST_F(PrefabTest, AddressableSceneLoadWaitsForActivationWhenAsked)
{
    SceneManager::AddToBuildList("Level", [](Scene&) { GameObject::Create("Ground"); });
    // The last argument turns off automatic activation, so the finished task hands back a result
    // on which ActivateAsync must be called.
    auto load = Addressables::LoadSceneAsync("Level", LoadSceneMode::Additive, false);
    EXPECT_FALSE(load.IsCompleted());
    Step(2);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    auto activate = load.Result().ActivateAsync();
    Step(2);
    EXPECT_TRUE(activate.IsCompletedSuccessfully());
    EXPECT_TRUE(SceneManager::GetSceneByName("Level").isLoaded());

    // A scene that is not in the build list is reported through the faulted task one frame later,
    // not by the call itself.
    auto missing = Addressables::LoadSceneAsync("Nowhere");
    EXPECT_FALSE(missing.IsCompleted());
    Step(1);
    EXPECT_TRUE(missing.IsFaulted());
}
