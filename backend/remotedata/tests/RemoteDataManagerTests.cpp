/*
 * Exercises the remote data service from loading to lookup, with scripted providers standing for
 * the network. Each provider publishes a bundle of key and text pairs, the manager imports them in
 * order, and the tests then read cached values directly, through the extension methods, or through
 * updaters and conditions. Several tests read before the manager is loaded as well, to pin down
 * what happens while the service is not registered. Warnings and errors are compared by their
 * exact text, so rewording a log message breaks them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/api/IRemoteDataManager.h"
#include "backend/remotedata/ARemoteDataProvider.h"
#include "backend/remotedata/RemoteDataBoolCondition.h"
#include "backend/remotedata/RemoteDataExtensionMethods.h"
#include "backend/remotedata/RemoteDataLocalOverrides.h"
#include "backend/remotedata/RemoteDataScriptableObjectUpdaters.h"
#include "backend/remotedata/RemoteDataValueUpdater.h"
#include "backend/testing/RemoteDataFixture.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/FrameWaits.h"

namespace RemoteDataManagerTests
{

using namespace Vesk::RemoteData;
using Vesk::Core::GlobalManager::AGame;

// Publishes its entries after some frames, or keeps the base load, or throws.
class ScriptedRemoteProvider final : public ARemoteDataProvider
{
public:
    // Set before the load starts; LoadRoutine copies it at publishing time.
    RemoteDataEntries Entries;
    int Frames = 0;
    bool KeepBaseLoad = false;
    bool Throws = false;
    // Not owned; null records nothing. It must outlive the load, as LoadRoutine appends to it.
    std::vector<std::string>* Journal = nullptr;

    Engine::Task<> LoadRoutine() override
    {
        // Held in the coroutine frame, so the provider stays alive while the routine is suspended,
        // even if the scene lets go of it.
        Engine::Ptr<Engine::Object> self = shared_from_this();
        // Noted before the first suspension and before any outcome, so the journal shows the order
        // of starts, including providers that later publish nothing.
        if (Journal != nullptr)
            Journal->push_back(Name());
        Engine::Task<> base = ARemoteDataProvider::LoadRoutine();
        co_await base;
        // Leaves before any state is set, so the provider remains Fetching and its entries are
        // never published.
        if (KeepBaseLoad)
            co_return;
        if (Frames > 0)
        {
            Engine::Task<> wait = Engine::Tasks::DelayFrame(Frames);
            co_await wait;
        }
        // Thrown after the waits; the exception ends up in the task, which is then faulted, and no
        // bundle is published.
        if (Throws)
            throw Engine::InvalidOperationException("the provider broke");
        // The entries are copied into a new shared object, so changes made to the bundle during
        // import do not reach the script in `Entries`.
        SetRemoteDataBundle(
            std::make_shared<Vesk::RemoteData::RemoteDataBundle>(std::make_shared<RemoteDataEntries>(Entries)));
        SetFetchState(FetchState::Successful);
    }
};

// Shared helpers for the tests: providers built here report their starts to `loaded`, and Load
// steps the frames until the manager's task has ended.
class RemoteDataManagerTest : public Testing::RemoteDataFixture
{
protected:
    Engine::Ptr<ScriptedRemoteProvider> AddProvider(const std::string& name, RemoteDataEntries entries)
    {
        // Each provider gets a game object of its own, so it is not found on the manager's object
        // and joins only through m_Providers.
        auto provider = Engine::GameObject::Create(name)->AddComponent<ScriptedRemoteProvider>();
        provider->Entries = std::move(entries);
        provider->Journal = &loaded;
        return provider;
    }

    // Loads the manager to its end; answers the load.
    Engine::Task<> Load(const Engine::Ptr<RemoteDataManager>& manager)
    {
        // The task is returned even when it faulted, so a test can look at the failure itself.
        Engine::Task<> load = manager->Load(nullptr);
        StepUntilDone(load);
        return load;
    }

    std::string Cached(const RemoteDataManager& manager, const std::string& id)
    {
        Engine::Json token;
        return manager.TryGetCachedValue(id, token) ? Engine::ToJsonText(token) : "<none>";
    }

    std::vector<std::string> loaded;
};

// The key "shared" is given by four sources: first says 1, idle says 9 but never publishes, last
// says 2 and the local override says 3. The override is applied last, so 3 remains.
TEST_F(RemoteDataManagerTest, LaterSourcesWinAndTheServiceRegistersOnlyAfterEveryImport)
{
    auto manager = CreateManager();
    auto first = AddProvider("first", {{"shared", "1"}, {"remote", "\"r\""}});
    auto idle = AddProvider("idle", {{"shared", "9"}});
    idle->KeepBaseLoad = true;
    auto last = AddProvider("last", {{"shared", "2"}, {"late", "[1]"}});
    last->Frames = 5;
    // A null slot and a repeated provider are part of the list: the null is skipped and `first`
    // must still load once.
    manager->m_Providers = {first, idle, nullptr, last, first};
    manager->m_LocalOverrides = Engine::MakeObject<RemoteDataLocalOverrides>();
    manager->m_LocalOverrides->m_DataEntries = {{"shared", "3"}};

    Engine::Task<> load = manager->Load(nullptr);
    // Two frames are fewer than the five that `last` waits, so the load is still pending and
    // neither the class nor the interface may be registered yet.
    Step(2);
    EXPECT_FALSE(AGame::IsServiceRegistered<RemoteDataManager>()) << "a provider is still loading";
    EXPECT_FALSE(AGame::IsServiceRegistered<IRemoteDataManager>());
    ASSERT_TRUE(StepUntilDone(load));
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(AGame::IsServiceRegistered<RemoteDataManager>());
    EXPECT_TRUE(AGame::IsServiceRegistered<IRemoteDataManager>());

    EXPECT_EQ(loaded, (std::vector<std::string>{"first", "idle", "last"})) << "each provider once, in list order";
    EXPECT_EQ(idle->FetchState(), FetchState::Fetching);
    EXPECT_FALSE(idle->IsLoaded());
    EXPECT_EQ(Cached(*manager, "shared"), "3") << "the local override wins";
    EXPECT_EQ(Cached(*manager, "remote"), "\"r\"");
    EXPECT_EQ(Cached(*manager, "late"), "[1]");
    // The three keys are "shared", "remote" and "late"; duplicates across sources collapse into
    // one.
    EXPECT_EQ(manager->GetAllCachedValues().size(), 3u);
}

// A provider component on the manager's own object needs no listing. It is imported after the
// listed one, so its 2 replaces the 1 for "a".
TEST_F(RemoteDataManagerTest, ProvidersOnTheServicesObjectJoinAfterTheListedOnes)
{
    auto manager = CreateManager();
    auto listed = AddProvider("listed", {{"a", "1"}});
    auto own = manager->gameObject()->AddComponent<ScriptedRemoteProvider>();
    own->Journal = &loaded;
    own->Entries = {{"a", "2"}};
    manager->m_Providers = {listed};
    Load(manager);
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_EQ(Cached(*manager, "a"), "2");
}

// A provider's exception faults the manager's load as well, and registration, which comes after
// the imports, is not reached.
TEST_F(RemoteDataManagerTest, AnErrorWhileAProviderLoadsLeavesTheServiceUnregistered)
{
    auto manager = CreateManager();
    auto broken = AddProvider("broken", {{"a", "1"}});
    broken->Throws = true;
    manager->m_Providers = {broken};
    Engine::Task<> load = Load(manager);
    ASSERT_TRUE(load.IsFaulted());
    static_cast<void>(load.GetException());
    EXPECT_FALSE(AGame::IsServiceRegistered<RemoteDataManager>());
    EXPECT_FALSE(AGame::IsServiceRegistered<IRemoteDataManager>());
}

// Walks a table of lookups through hits and misses, then repeats one hit and one miss as a typed
// read. An empty tree asks for the whole value of the key.
TEST_F(RemoteDataManagerTest, LookupsByKeyAndPathWarnOnEveryMiss)
{
    auto manager = CreateManager();
    manager->m_Providers = {AddProvider("values", {{"tree", R"({"a":{"b":5,"e":""},"n":1})"}, {"word", "\"w\""}})};
    Load(manager);

    struct Case
    {
        std::string Id;
        RemoteKeyTree Tree;
        bool Found;
        std::string Text;
        std::string Warning;
    };
    // In "n.x" the walk stops at the number 1, which has no children. The path "a.e" leads to an
    // empty string, which still counts as found and reads as two quotes.
    const Case cases[] = {
        {"tree", {"a", "b"}, true, "5", ""},
        {"tree", {}, true, R"({"a":{"b":5,"e":""},"n":1})", ""},
        {" ", {}, false, "", "[RemoteDataExtensionMethods] id is null or empty!"},
        {"missing", {}, false, "", "[RemoteDataExtensionMethods] Fetch of 'missing' failed"},
        {"tree",
         {"n", "x"},
         false,
         "",
         "[RemoteDataExtensionMethods] Remote value in path: 'tree/n.x' does not exist or is broken!"},
        {"tree", {"a", "e"}, true, "\"\"", ""},
    };
    for (const Case& entry : cases)
    {
        // Cleared for each case, so the comparison sees only the warnings of this lookup.
        log().Clear();
        RemoteDataValue value;
        EXPECT_EQ(RemoteDataExtensionMethods::TryGetRemoteDataValue(*manager, value, entry.Id, &entry.Tree),
                  entry.Found)
            << entry.Id;
        EXPECT_EQ(value.StringValue().value_or(""), entry.Text) << entry.Id;
        const auto warnings = log().Messages(Engine::LogLevel::Warning);
        EXPECT_EQ(warnings,
                  entry.Warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{entry.Warning});
    }

    int number = 0;
    RemoteKeyTree path = {"a", "b"};
    EXPECT_TRUE(RemoteDataExtensionMethods::TryGetRemoteDataValue(*manager, number, "tree", &path));
    EXPECT_EQ(number, 5);
    log().Clear();
    // The value is the string "w", so it is found but cannot become an int, which gives the
    // casting warning rather than the fetch one.
    EXPECT_FALSE(RemoteDataExtensionMethods::TryGetRemoteDataValue(*manager, number, "word"));
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning),
              std::vector<std::string>{"[RemoteDataExtensionMethods] Casting value to int failed!"});
}

// Reads from the remote data service once it is registered.
class ServiceValueUpdater final : public RemoteDataValueUpdater
{
public:
    // Counts calls, so a test can prove that a blank key never got this far.
    int Asked = 0;
    void GetValue(const std::string& id, std::function<void(const RemoteDataValue&)> callback) override
    {
        ++Asked;
        Engine::Ptr<RemoteDataManager> manager;
        Engine::Json token;
        // Without the service the cache is not consulted, and the callback still runs, with an
        // empty value. It runs within the call, so results are there when UpdateValue returns.
        const bool found = AGame::TryGetService(manager) && manager->TryGetCachedValue(id, token);
        callback(found ? RemoteDataValue(std::move(token)) : RemoteDataValue());
    }
};

// Follows one updater and one condition through a missing service, a good value, a wrong kind and
// a missing path. The log is not cleared in between, so the counts at the end cover the whole
// test.
TEST_F(RemoteDataManagerTest, UpdatersAndConditionsReadByKeyAndPathWithTheirFallbacks)
{
    ServiceValueUpdater updater;
    std::vector<std::string> results;
    const auto record = [&results](const int& value, RemoteUpdateResolveResult result) {
        // Writes value and outcome together: 7 with Success becomes "7+", a failure becomes "0-".
        results.push_back(std::to_string(value) + (result == RemoteUpdateResolveResult::Success ? "+" : "-"));
    };
    updater.UpdateValue<int>(record);
    EXPECT_EQ(updater.Asked, 0) << "a blank key fails at once";

    RemoteDataBoolCondition condition;
    condition.m_RemoteId = "flags";
    condition.m_RemoteKeyTree = {"on"};
    condition.m_FallbackValue = true;
    // No manager exists yet, so the condition answers its fallback and logs the error.
    EXPECT_TRUE(condition.Evaluate());
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"Failed to get RemoteDataManager service!"});

    auto manager = CreateManager();
    manager->m_Providers = {AddProvider("values", {{"flags", R"({"on":0,"odd":"maybe","quoted":"true","n":7})"}})};
    Load(manager);
    // The number 0 reads as false. The fallback is true, so this answer can only come from the
    // remote value.
    EXPECT_FALSE(condition.Evaluate());
    condition.m_RemoteKeyTree = {"quoted"};
    EXPECT_TRUE(condition.Evaluate()) << "a text that is no boolean (a JSON string keeps its quotes): the fallback";
    // Flipping the fallback flips the answer, which shows that the quoted "true" is not being read
    // as a boolean.
    condition.m_FallbackValue = false;
    EXPECT_FALSE(condition.Evaluate());
    condition.m_FallbackValue = true;
    condition.m_RemoteId = "absent";
    EXPECT_TRUE(condition.Evaluate());

    updater.m_RemoteId = "flags";
    updater.m_RemoteKeyTree = {"n"};
    updater.UpdateValue<int>(record);
    updater.m_RemoteKeyTree = {"odd"};
    updater.UpdateValue<int>(record);
    updater.m_RemoteKeyTree = {"none"};
    updater.UpdateValue<int>(record);
    // In order: the blank key from the start, n = 7, the text "maybe" that is no int, and the path
    // that does not exist.
    EXPECT_EQ(results, (std::vector<std::string>{"0-", "7+", "0-", "0-"}));
    const auto warnings = log().Messages(Engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "Typing value to int failed!");
    EXPECT_EQ(warnings[1], "Remote value in path: 'flags/none' does not exist or is broken!");
}

// An asset whose speed remote data updates.
class SpeedSettings final : public Engine::ScriptableObject, public IConfigurable
{
public:
    int Speed = 1;
    // Weak, so the asset does not keep its updater alive.
    Engine::Weak<ARemoteConfigScriptableObjectUpdater> Updater;
    void SetUpdaterReference(const Engine::Ptr<ARemoteConfigScriptableObjectUpdater>& updater) override
    {
        Updater = updater;
    }
};

// Any other updatable asset.
class OtherSettings final : public Engine::ScriptableObject, public IConfigurable
{
public:
    void SetUpdaterReference(const Engine::Ptr<ARemoteConfigScriptableObjectUpdater>&) override {}
};

// Binds a remote int to SpeedSettings; the base class decides when the value is available and this
// class only stores it.
class SpeedUpdater final : public RemoteDataSingleValueScriptableObjectUpdater<SpeedSettings, int>
{
protected:
    void OnValueAvailable(const int& value) override { m_Configurable->Speed = value; }
};

// Both updaters are enabled before any manager exists, so the value has to reach the asset later,
// when the service becomes ready.
TEST_F(RemoteDataManagerTest, AssetUpdatersPushTheirValueOnceTheServiceIsReadyUnlessDisabledBefore)
{
    auto settings = Engine::MakeObject<SpeedSettings>();
    auto updater = Engine::MakeObject<SpeedUpdater>();
    updater->SetConfigurable(settings);
    EXPECT_EQ(settings->Updater.lock(), updater);
    // An asset of another class is refused by exception, and the 9 seen at the end shows that the
    // first asset is still the target.
    EXPECT_THROW(updater->SetConfigurable(Engine::MakeObject<OtherSettings>()), Engine::InvalidCastException);
    updater->m_RemoteId = "speeds";
    updater->m_RemoteKeyTree = {"fast"};
    auto disabled = Engine::MakeObject<SpeedUpdater>();
    auto untouched = Engine::MakeObject<SpeedSettings>();
    disabled->m_Configurable = untouched;
    disabled->m_RemoteId = "speeds";
    updater->OnEnable();
    disabled->OnEnable();
    // Disabling before the service is ready withdraws the pending update, so the speed stays at 1.
    disabled->OnDisable();

    auto manager = CreateManager();
    manager->m_Providers = {AddProvider("values", {{"speeds", R"({"fast": 9})"}})};
    Load(manager);
    EXPECT_EQ(settings->Speed, 9);
    EXPECT_EQ(untouched->Speed, 1);
}

// An entry "a_TEST" overrides "a" and stays in the bundle itself. The properties of
// "debug_overrides" become entries first, so its "c_TEST" in turn produces "c".
TEST(RemoteDataDebugOverridesTest, TestEntriesOverrideTheirKeysAndStay)
{
    RemoteDataBundle bundle(std::make_shared<RemoteDataEntries>(
        RemoteDataEntries{{"a", "1"}, {"a_TEST", "2"}, {"debug_overrides", R"({"b": {"x": 1}, "c_TEST": "s"})"}}));
    ARemoteDataProvider::ApplyDebugOverrides(bundle);
    // Values from the nested object are stored as compact JSON text: {"x": 1} becomes {"x":1} and
    // the string s keeps its quotes.
    EXPECT_EQ(*bundle.DataEntries(), (RemoteDataEntries{{"a", "2"},
                                                        {"a_TEST", "2"},
                                                        {"b", "{\"x\":1}"},
                                                        {"c", "\"s\""},
                                                        {"c_TEST", "\"s\""},
                                                        {"debug_overrides", R"({"b": {"x": 1}, "c_TEST": "s"})"}}));
}

} // namespace RemoteDataManagerTests
