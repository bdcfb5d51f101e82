/*
 * Covers the finalizer list, the reading of a full set of authored definitions, a dependency ring
 * of three items and the life cycle hooks of a definition. The finalizer tests build their objects
 * in code. The data tests write JSON files, load them through a database and compare the resulting
 * objects, which needs the test finalizer registered as an authored type first. The journal
 * records who was asked or called and in which order, so it also proves that something was not
 * called.
 */
#include "FinalizerTestSupport.h"
#include "core/loader/SequentialLoadFinalizer.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/TypeBuilder.h"

namespace LoaderTests
{

using Strings = std::vector<std::string>;
using Vesk::Loader::ILoadFinalizer;
using Vesk::Loader::SequentialLoadFinalizer;

Engine::Ptr<SequentialLoadFinalizer> ListOf(std::vector<Engine::Ptr<ILoadFinalizer>> finalizers)
{
    auto list = Engine::MakeObject<SequentialLoadFinalizer>();
    list->SetFinalizers(std::move(finalizers));
    return list;
}

// Entries are asked one after another until one answers true. A null entry is skipped, and an
// empty list or a list without a true answer gives false.
TEST_F(LoaderFixture, SequentialFinalizerStopsAtTheFirstThatFinishes)
{
    struct Case
    {
        const char* name;
        std::vector<Engine::Ptr<ILoadFinalizer>> entries;
        bool expected;
        // Labels expected in the journal. A finalizer missing here must not have been asked at
        // all.
        Strings asked;
    };
    const Case cases[] = {
        {"empty", {}, false, {}},
        {"first false, second true, third not asked",
         {nullptr, Engine::MakeObject<AnswerFinalizer>("no", false),
          Engine::MakeObject<AnswerFinalizer>("yes", true, 2), Engine::MakeObject<AnswerFinalizer>("later", true)},
         true,
         {"asked:no", "asked:yes"}},
        {"none true",
         {Engine::MakeObject<AnswerFinalizer>("a", false), Engine::MakeObject<AnswerFinalizer>("b", false)},
         false,
         {"asked:a", "asked:b"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The cases share one journal, so entries of the case before would spoil the comparison.
        Journal().clear();
        // The list is a temporary that is released at the end of this line, while the second case
        // still waits two frames. The running task must hold whatever it needs until then.
        Engine::Task<bool> task = ListOf(test.entries)->TryFinalizeLoad();
        // Three frames cover the longest wait in the table, the two frames of "yes".
        Step(3);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(task.Result(), test.expected);
        EXPECT_EQ(Journal(), test.asked);
    }
}

// The first finalizer is set to answer true but fails after its frame, and the failure wins. It
// must not be treated as a "false" that moves on to the next entry.
TEST_F(LoaderFixture, SequentialFinalizerFailsWithANestedFailureAndTriesNoFurther)
{
    auto broken = Engine::MakeObject<AnswerFinalizer>("broken", true, 1);
    broken->Fail = true;
    Engine::Task<bool> task = ListOf({broken, Engine::MakeObject<AnswerFinalizer>("next", true)})->TryFinalizeLoad();
    Step();
    ASSERT_TRUE(task.IsFaulted());
    // Asking a failed task for its result throws the stored exception.
    EXPECT_THROW(task.Result(), Engine::InvalidOperationException);
    EXPECT_EQ(Journal(), (Strings{"asked:broken"}));
}

// ---- Authored data ----

class LoaderDataTest : public AuthoredLoaderFixture
{
protected:
    void SetUp() override
    {
        AuthoredLoaderFixture::SetUp();
        // The name is what "$type" gives in the JSON below. ILoadFinalizer lets the object stand
        // in a finalizer list, IAssetFieldReader lets it read its own fields, and the factory lets
        // the database create it.
        Engine::TypeRegistry::Global()
            .Register<AnswerFinalizer>("Tests.AnswerFinalizer")
            .Interface<ILoadFinalizer>()
            .Interface<Engine::IAssetFieldReader>()
            .Factory();
    }
};

TEST_F(LoaderDataTest, ASetupReadsItsGroupsItemsAndInlineFinalizers)
{
    // References go by "guid", not by path or _UniqueID. The two items refer to each other, so
    // whichever file is read first points to an asset that does not exist yet and has to be
    // resolved later.
    Write("items/A.json", R"({"$type": "Tests.TestLoadItem", "guid": "a", "_UniqueID": "ItemA", "_LoadWeight": 2.5,
        "_FakeLoadingTime": true, "_FakeLoadingTimeDuration": 3, "_Dependencies": [{"$ref": "b"}, null]})");
    Write("items/B.json", R"({"$type": "Tests.TestLoadItem", "guid": "b", "_UniqueID": "ItemB",
        "_Dependencies": [{"$ref": "a"}]})");
    Write("groups/G1.json", R"({"$type": "Vesk.Loader.LoadGroupDefinition", "guid": "g1", "_UniqueID": "G1",
        "_RequiredDefines": [{"_Define": "DEV", "_Invert": true}], "_LoadItems": [{"$ref": "a"}, {"$ref": "b"}]})");
    Write("groups/G2.json", R"({"$type": "Vesk.Loader.LoadGroupDefinition", "guid": "g2", "_UniqueID": "G2",
        "_Dependencies": [{"$ref": "g1"}], "_Disabled": true, "_IsCurrentlyDisabledByDefines": true})");
    Write("Setup.json", R"({"$type": "Vesk.Loader.LoadSetupDefinition", "_UniqueID": "Main",
        "_ApplicationRunInBackground": false, "_UnloadSceneOnComplete": false,
        "_Finalizer": {"$type": "Vesk.Loader.SequentialLoadFinalizer", "_Finalizers": [null,
            {"$type": "Tests.AnswerFinalizer", "_Label": "inline", "_Answer": true}]},
        "_Groups": [{"$ref": "g1"}, {"$ref": "g2"}]})");
    database = std::make_unique<Engine::AssetDatabase>(root);
    ASSERT_EQ(database->LoadAll(), 5);
    // The null entries in _Dependencies and _Finalizers are accepted without an error, while a
    // null among a setup's groups or a group's items is reported.
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());

    auto setup = database->Get<LoadSetupDefinition>("Setup");
    auto a = database->Get<TestLoadItem>("a");
    auto b = database->Get<TestLoadItem>("b");
    auto g1 = database->Get<LoadGroupDefinition>("g1");
    auto g2 = database->Get<LoadGroupDefinition>("g2");
    ASSERT_TRUE(setup && a && b && g1 && g2);

    EXPECT_EQ(setup->UniqueID(), "Main");
    EXPECT_FALSE(setup->ApplicationRunInBackground());
    EXPECT_FALSE(setup->UnloadSceneOnComplete());
    EXPECT_EQ(setup->Groups(), (std::vector<Engine::Ptr<LoadGroupDefinition>>{g1, g2}));
    EXPECT_EQ(a->UniqueID(), "ItemA");
    EXPECT_EQ(a->LoadWeight(), 2.5f);
    EXPECT_TRUE(a->FakeLoadingTime());
    EXPECT_EQ(a->FakeLoadingTimeDuration(), 3.0f);
    // The null dependency stays in the list, so code that walks dependencies has to expect null
    // entries.
    EXPECT_EQ(a->Dependencies(), (std::vector<Engine::Ptr<ALoadItemDefinition>>{b, nullptr}));
    ASSERT_EQ(g1->RequiredDefines().size(), 1u);
    EXPECT_EQ(g1->RequiredDefines()[0].m_Define, "DEV");
    EXPECT_TRUE(g1->RequiredDefines()[0].m_Invert);
    EXPECT_TRUE(g1->IsAvailable());
    EXPECT_TRUE(g2->Disabled() && g2->IsCurrentlyDisabledByDefines() && !g2->IsAvailable());
    EXPECT_EQ(b->FakeLoadingTimeDuration(), 2.0f); // defaults where nothing is authored
    EXPECT_EQ(b->LoadWeight(), 1.0f);

    ASSERT_NE(setup->Finalizer(), nullptr);
    Engine::Task<bool> finalized = setup->Finalizer()->TryFinalizeLoad();
    // No step is needed: the inline finalizer has no authored wait and the null entry before it is
    // passed over.
    ASSERT_TRUE(finalized.IsCompletedSuccessfully());
    EXPECT_TRUE(finalized.Result());
    EXPECT_EQ(Journal(), (Strings{"asked:inline"}));

    // The authored items wait for each other: the load reports the cycle and still completes.
    Engine::Task<> task;
    LoadToEnd(setup, task);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(ErrorsWith("dependency cycle"), 1);

    // Unloading drops the references between the assets, so the cycle does not leak.
    database->Clear();
}

// From RingA, listed first, the waits lead to RingC, then RingB, then back to RingA. RingB's wait
// closes the ring and is the one dropped, so the message starts the cycle at RingB. Both load
// modes must give the same single message.
TEST_F(LoaderDataTest, ARingOfThreeItemsIsReportedWithEveryMemberAndTheSetupFile)
{
    // RingA needs RingC, RingB needs RingA, RingC needs RingB.
    Write("items/RingA.json", R"({"$type": "Tests.TestLoadItem", "guid": "a", "_Dependencies": [{"$ref": "c"}]})");
    Write("items/RingB.json", R"({"$type": "Tests.TestLoadItem", "guid": "b", "_Dependencies": [{"$ref": "a"}]})");
    Write("items/RingC.json", R"({"$type": "Tests.TestLoadItem", "guid": "c", "_Dependencies": [{"$ref": "b"}]})");
    Write("groups/Ring.json", R"({"$type": "Vesk.Loader.LoadGroupDefinition", "guid": "g", "_UniqueID": "ring-group",
        "_LoadItems": [{"$ref": "a"}, {"$ref": "b"}, {"$ref": "c"}]})");
    Write("setups/Ring.json", R"({"$type": "Vesk.Loader.LoadSetupDefinition", "_UniqueID": "ring",
        "_Groups": [{"$ref": "g"}]})");
    database = std::make_unique<Engine::AssetDatabase>(root);
    ASSERT_EQ(database->LoadAll(), 5);
    auto setup = database->Get<LoadSetupDefinition>("setups/Ring");
    ASSERT_NE(setup, nullptr);

    for (bool sequential : {false, true})
    {
        SCOPED_TRACE(sequential ? "sequential" : "parallel");
        // The log is compared as a whole, so the message of the first pass has to be gone before
        // the second.
        log().Clear();
        LoaderUtils::SetDisableParallelLoad(sequential);
        Engine::Task<> task;
        LoadToEnd(setup, task);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        // The wait that is dropped, then the whole cycle in wait order, then where it was authored.
        EXPECT_EQ(log().Messages(Engine::LogLevel::Error),
                  (Strings{"Load items wait for each other in a dependency cycle: 'RingB' starts without waiting for "
                           "'RingA' (cycle 'RingB' -> 'RingA' -> 'RingC' -> 'RingB', setup 'ring' from "
                           "'setups/Ring.json')"}));
        // Ends this load so that the next pass can load the same setup again from the start.
        setup->Terminate();
    }
    database->Clear();
}

// The creation hook belongs to the object and runs once. The play mode hooks belong to each time
// it is in use: adding gives "started", unloading gives "ended", and enabling it again gives
// "started" without a second "awake".
TEST_F(LoaderDataTest, ADefinitionRunsItsCreationHookOnceThenThePlayModeHooks)
{
    class Hooked : public LoadGroupDefinition
    {
    protected:
        void Awake() override { Journal().push_back("awake"); }
        void PlayModeStarted() override { Journal().push_back("started"); }
        void PlayModeEnded() override { Journal().push_back("ended"); }
    };
    database = std::make_unique<Engine::AssetDatabase>(root);
    auto asset = Engine::MakeObject<Hooked>();
    ASSERT_TRUE(database->Add(asset, "hooked"));
    // The test's own pointer keeps the definition alive after the unload, so it can be enabled
    // again.
    database->Unload(asset);
    asset->OnEnable();
    EXPECT_EQ(Journal(), (Strings{"awake", "started", "ended", "started"}));
}

} // namespace LoaderTests
