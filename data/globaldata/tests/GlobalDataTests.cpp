/*
 * Exercises the global data registry against real JSON files in a content folder. A test typically
 * writes its assets, then calls LoadContent, which writes the registry file and loads the folder,
 * and only then asks GlobalData for objects or starts its Load. Loading the folder puts the
 * registry in place but does not load its records; that happens in Load, over later frames, or
 * inside a lookup that comes too early. Log messages are checked along with results, since
 * warnings and errors are part of the expected behaviour.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "core/CoreModule.h"
#include "core/loader/items/SerializedLoadItemDefinition.h"
#include "data/DataModule.h"
#include "data/globaldata/AGlobalDataObject.h"
#include "data/globaldata/GlobalData.h"
#include "data/globaldata/GlobalDataCache.h"
#include "data/globaldata/GlobalDataRecord.h"
#include "data/globaldata/GlobalDataRuntimeLoader.h"
#include "data/globaldata/IGlobalDataRegisteredCallback.h"
#include "data/globaldata/RequireGlobalDataAttribute.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/testing/ContentFixture.h"
#include "data/values/UType.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/testing/EngineFixture.h"

namespace GlobalDataTests
{

using Vesk::Data::GlobalData;
using Vesk::Data::GlobalDataRecord;

// Counts its callbacks, so a test can tell "loaded" from "loaded and told", and can be made to
// fail on demand.
class GameSettings : public Vesk::Data::AGlobalDataObject<GameSettings>,
                     public Vesk::Data::IGlobalDataRegisteredCallback
{
public:
    void OnRegisteredInGlobalData() override
    {
        // Counted before the throw, so a refused call is counted as well.
        ++registeredCalls;
        if (throwWhenRegistered)
            throw Engine::InvalidOperationException("[GameSettings] refused");
    }
    int registeredCalls = 0;
    // Set on the loaded instance before the registry's Load starts, as the callback runs inside
    // that load.
    bool throwWhenRegistered = false;
};

// A base under which the records of its subclasses are registered too.
class ShopBase : public Vesk::Core::Data::EnhancedScriptableObject
{
};
// Sits directly below the class that carries the attribute, without declaring it itself.
class ShopSettings : public ShopBase
{
};
// Two levels below ShopBase, to show that the attribute is found through an intermediate class.
class SeasonShopSettings : public ShopSettings
{
};

class GlobalDataTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    // The "$type" names in the JSON of the tests resolve through these registrations, so they have
    // to be in place before any LoadContent call.
    void SetUp() override
    {
        ContentFixture::SetUp();
        auto& types = Engine::TypeRegistry::Global();
        types.Register<GameSettings>("Tests.GameSettings").Base<Vesk::Core::Data::EnhancedScriptableObject>().Factory();
        types.Register<ShopBase>("Tests.ShopBase")
            .Base<Vesk::Core::Data::EnhancedScriptableObject>()
            .Attribute(Vesk::Data::RequireGlobalDataAttribute())
            .Factory();
        types.Register<ShopSettings>("Tests.ShopSettings").Base<ShopBase>().Factory();
        types.Register<SeasonShopSettings>("Tests.SeasonShopSettings").Base<ShopSettings>().Factory();
    }

    // Shortens the fixture's lookup by type_index; the result is the text a record stores under
    // "_ClassRef".
    template <class T> static std::string ClassRef() { return ContentFixture::ClassRef(typeid(T)); }

    // A record of the registry file: {"_Type": ..., "_BaseTypes": [...], "_AssetReference": guid}.
    static std::string Record(const std::string& classRef, const std::string& guid,
                              const std::vector<std::string>& baseTypes = {})
    {
        // The separator goes before each entry except the first. Base types A and B become
        // {"_ClassRef": "A"}, {"_ClassRef": "B"}; an empty list leaves "_BaseTypes" as [].
        std::string bases;
        for (const std::string& baseType : baseTypes)
            bases += (bases.empty() ? "" : ", ") + std::string(R"({"_ClassRef": ")") + baseType + "\"}";
        return R"({"_Type": {"_ClassRef": ")" + classRef + R"("}, "_BaseTypes": [)" + bases +
               R"(], "_AssetReference": ")" + guid + "\"}";
    }

    // Writes the registry file with these records, then loads the content folder.
    void LoadContent(const std::vector<std::string>& records)
    {
        // Record order is kept in the file, which matters where two records compete for one type.
        // Assets have to be written before this call, because the folder is loaded at its end.
        std::string list;
        for (const std::string& record : records)
            list += (list.empty() ? "" : ", ") + record;
        Write("GlobalData.json",
              R"({"$type": "Vesk.Data.GlobalData", "_RegisteredScriptableObjects": [)" + list + "]}");
        database->LoadAll();
    }

    // Runs frames until the task completes (a few at most).
    void Await(const Engine::Task<>& task)
    {
        // The limit of ten frames turns a load that never finishes into a failed assertion instead
        // of an endless loop. A task that is already complete costs no frame.
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame)
            Step(1);
        // A fatal assertion leaves only this helper; the calling test carries on with its next
        // statement.
        ASSERT_TRUE(task.IsCompleted());
    }
};

TEST_F(GlobalDataTest, AnObjectAskedForBeforeItsLoadStartedLoadsSynchronouslyWithAWarning)
{
    Write("Settings.json", R"({"$type": "Tests.GameSettings", "guid": "g-settings"})");
    LoadContent({Record(ClassRef<GameSettings>(), "g-settings")});
    // The registry asset is in memory here, yet it does not count as runtime loaded until its own
    // Load has run.
    ASSERT_FALSE(GlobalData::IsRuntimeLoaded());

    // No frame is stepped, so a non-null result proves that the load happened inside this call.
    auto settings = GlobalData::Get<GameSettings>();
    ASSERT_NE(settings, nullptr);
    // The lookup hands out the database's own instance, not a second copy.
    EXPECT_EQ(settings, database->Find("g-settings"));
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning),
              std::vector<std::string>{
                  "[GlobalData]  GameSettings accessed before its loading started. Will load synchronously."});

    // The start-up load then finds the asset loaded: no registered callback for it.
    float progress = 0.0f;
    // Nothing is left to wait for, so the task is complete on return and progress has already
    // reached 1.
    Engine::Task<> load = GlobalData::Instance()->Load([&progress](float value) { progress = value; });
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(GlobalData::IsRuntimeLoaded());
    EXPECT_EQ(progress, 1.0f);
    EXPECT_EQ(settings->registeredCalls, 0);
    EXPECT_EQ(GameSettings::Instance(), settings);
}

TEST_F(GlobalDataTest, AnObjectAskedForWhileItsLoadRunsFinishesThatLoadAtOnce)
{
    Write("Settings.json", R"({"$type": "Tests.GameSettings", "guid": "g-settings"})");
    LoadContent({Record(ClassRef<GameSettings>(), "g-settings")});
    // Loading needs a later frame, so without a Step the task is still open and the next lookup
    // lands in the middle of it.
    Engine::Task<> load = GlobalData::Instance()->Load(nullptr);
    ASSERT_FALSE(load.IsCompleted());

    auto settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning),
              std::vector<std::string>{"[GlobalData]  GameSettings accessed before its loading finished. Will "
                                       "finish loading synchronously."});
    // The running load resumed inside the call: the object was told once and the registry is loaded.
    EXPECT_EQ(settings->registeredCalls, 1);
    // The waiting load completed inside Instance(), before any frame was run.
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(GlobalData::IsRuntimeLoaded());
    // Extra frames would expose a second callback from a completion still queued; the count has to
    // stay at 1.
    Step(3);
    EXPECT_EQ(settings->registeredCalls, 1);
}

TEST_F(GlobalDataTest, LoadLoadsEveryRecordOnALaterFrameAndTellsEachObjectOnce)
{
    Write("Settings.json", R"({"$type": "Tests.GameSettings", "guid": "g-settings"})");
    Write("Shop.json", R"({"$type": "Tests.ShopSettings", "guid": "g-shop"})");
    LoadContent({Record(ClassRef<GameSettings>(), "g-settings"), Record(ClassRef<ShopSettings>(), "g-shop")});
    Engine::Ptr<GlobalData> resolved;
    // The promise follows the registry asset, not its records: it has resolved before Load is even
    // called.
    GlobalData::WhenGlobalDataLoadedPromise().Then(
        [&resolved](Engine::Ptr<GlobalData> registry) { resolved = registry; });
    EXPECT_EQ(resolved, GlobalData::Instance());

    Engine::Task<> load = GlobalData::Instance()->Load(nullptr);
    EXPECT_FALSE(GlobalData::IsRuntimeLoaded());
    // Both objects are looked up only after this wait, which is why no early-access warning may
    // appear.
    Await(load);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(GlobalData::IsRuntimeLoaded());
    EXPECT_EQ(GameSettings::Instance()->registeredCalls, 1);
    EXPECT_NE(GlobalData::Get<ShopSettings>(), nullptr);
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Warning).empty());

    // A second load finds everything loaded.
    Engine::Task<> again = GlobalData::Instance()->Load(nullptr);
    // Complete without a Step, and the callback count stays at 1 because objects already loaded
    // are not told again.
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(GameSettings::Instance()->registeredCalls, 1);
}

TEST_F(GlobalDataTest, ARecordThatYieldsNoObjectIsNoHitAndIsNotCached)
{
    LoadContent({Record(ClassRef<GameSettings>(), "")});
    Vesk::Data::GlobalDataCache<GameSettings> cache;
    // Starts non-null on purpose: the null seen after the failed TryGet proves that a miss clears
    // the output.
    Engine::Ptr<GameSettings> found = Engine::MakeObject<GameSettings>();
    // Contains asks only whether a record exists for the type, so it is true even while TryGet
    // fails.
    EXPECT_TRUE(GlobalData::Contains<GameSettings>());
    EXPECT_FALSE(GlobalData::TryGet<GameSettings>(found));
    EXPECT_EQ(found, nullptr);
    Engine::Ptr<Engine::ScriptableObject> untyped;
    EXPECT_FALSE(GlobalData::TryGet(typeid(GameSettings), untyped));
    // This miss comes before the override below. If the cache remembered it, the same cache object
    // could not return the settings later.
    EXPECT_FALSE(cache.TryGet(found));
    EXPECT_EQ(cache.Get(), nullptr);
    EXPECT_FALSE(GameSettings::HasInstance());

    // Once the record yields an object, every way of asking finds it.
    auto settings = Engine::MakeObject<GameSettings>();
    // The override gives the record an object directly, with no asset load involved.
    GlobalData::Instance()->RegisteredScriptableObjects().front()->SetRuntimeOverride(settings);
    EXPECT_TRUE(cache.TryGet(found));
    EXPECT_EQ(found, settings);
    EXPECT_EQ(cache.Get(), settings);
    EXPECT_EQ(GameSettings::Instance(), settings);
    EXPECT_TRUE(GlobalData::TryGet(typeid(GameSettings), untyped));
}

TEST_F(GlobalDataTest, MapKeysGoToTheLaterRecordAndOnlyToListedTypes)
{
    Write("ShopA.json", R"({"$type": "Tests.ShopSettings", "guid": "g-a"})");
    Write("ShopB.json", R"({"$type": "Tests.ShopSettings", "guid": "g-b"})");
    Write("Base.json", R"({"$type": "Tests.ShopBase", "guid": "g-base"})");
    Write("Season.json", R"({"$type": "Tests.SeasonShopSettings", "guid": "g-season"})");
    // Five records compete: two for ShopSettings, the first also listed under ShopBase; one for
    // ShopBase itself; one whose type name is unknown; and one for SeasonShopSettings that lists
    // no base types.
    LoadContent({Record(ClassRef<ShopSettings>(), "g-a", {ClassRef<ShopBase>()}),
                 Record(ClassRef<ShopSettings>(), "g-b"), Record(ClassRef<ShopBase>(), "g-base"),
                 Record("Tests.Retired, Tests", "g-a"), Record(ClassRef<SeasonShopSettings>(), "g-season")});
    EXPECT_TRUE(log().Count(Engine::LogLevel::Error, "[GlobalData] Unable to find Type 'Tests.Retired, Tests'") == 1);

    // Both g-a and g-b are registered as ShopSettings; the later one, g-b, takes the key.
    EXPECT_EQ(GlobalData::Get<ShopSettings>(), database->Find("g-b"));
    // g-a claimed ShopBase through its base list, then g-base took it over. The season record
    // comes later still but does not list ShopBase, so it does not take the key, although its
    // class derives from it.
    EXPECT_EQ(GlobalData::Get<ShopBase>(), database->Find("g-base"));
    EXPECT_EQ(GlobalData::Get<SeasonShopSettings>(), database->Find("g-season"));
    // Every object is an EnhancedScriptableObject, but no record lists that type.
    EXPECT_EQ(GlobalData::Get<Vesk::Core::Data::EnhancedScriptableObject>(), nullptr);
    EXPECT_FALSE(GlobalData::Contains<GameSettings>());

    std::vector<std::optional<std::type_index>> types = GlobalData::GetAllRegisteredTypes().ToVector();
    // One entry per record, in file order: the repeated ShopSettings is not merged, and the
    // unknown type stays as an empty entry at index 3.
    ASSERT_EQ(types.size(), 5u);
    EXPECT_EQ(types[0], std::type_index(typeid(ShopSettings)));
    EXPECT_EQ(types[3], std::nullopt);
}

TEST_F(GlobalDataTest, GetAllListsAnObjectOncePerTypeItIsRegisteredUnder)
{
    Write("Shop.json", R"({"$type": "Tests.ShopSettings", "guid": "g-shop"})");
    Write("Settings.json", R"({"$type": "Tests.GameSettings", "guid": "g-settings"})");
    LoadContent({Record(ClassRef<ShopSettings>(), "g-shop", {ClassRef<ShopBase>()}),
                 Record(ClassRef<GameSettings>(), "g-settings")});
    auto shop = database->Find("g-shop");
    // The one shop object is registered under ShopSettings and under ShopBase, and both fit the
    // request, so it appears twice. GameSettings is no ShopBase and stays out.
    std::vector<Engine::Ptr<ShopBase>> shops = GlobalData::GetAll<ShopBase>();
    EXPECT_EQ(shops.size(), 2u);
    // The list starts with one element to show that GetAll appends: 1 already there, 2 for the
    // shop's two types and 1 for the settings make 4.
    std::vector<Engine::Ptr<Engine::ScriptableObject>> assets{shop};
    // The first type argument selects the registered types, the second is the element type of the
    // caller's list.
    GlobalData::GetAll<Vesk::Core::Data::EnhancedScriptableObject, Engine::ScriptableObject>(assets);
    EXPECT_EQ(assets.size(), 4u);
    EXPECT_EQ(assets[1], shop);
    // The settings record is second in the file, so its object follows both shop entries.
    EXPECT_EQ(assets[3], database->Find("g-settings"));
}

TEST_F(GlobalDataTest, WithoutRecordsOrWithoutARegistryNothingIsFound)
{
    // An empty record list still gives a valid registry, unlike the missing registry further down.
    LoadContent({});
    EXPECT_NE(GlobalData::Instance(), nullptr);
    EXPECT_FALSE(GlobalData::Contains<GameSettings>());
    EXPECT_EQ(GlobalData::Get<GameSettings>(), nullptr);
    // The single null entry has to survive: a search that finds nothing neither clears the list
    // nor adds to it.
    std::vector<Engine::Ptr<GameSettings>> kept{nullptr};
    EXPECT_EQ(GlobalData::GetAll<GameSettings>(kept).size(), 1u);
    // With no records there is nothing to wait for, so the load succeeds without a frame.
    Engine::Task<> load = GlobalData::Instance()->Load(nullptr);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(GlobalData::IsRuntimeLoaded());

    // Unloading the registry drops it and its loaded state; nothing is left to find.
    database->Clear();
    // With the file gone too, a later lookup has nothing to load the registry from again.
    std::filesystem::remove(root / "GlobalData.json");
    EXPECT_FALSE(GlobalData::IsRuntimeLoaded());
    EXPECT_EQ(GlobalData::Instance(), nullptr);
    EXPECT_EQ(GlobalData::GetAllRegisteredTypes().Count(), 0);
    // A missing registry comes back as a faulted task rather than an exception thrown from Load,
    // so callers have to inspect the task.
    Engine::Task<> loader = Vesk::Data::GlobalDataRuntimeLoader().Load(nullptr);
    ASSERT_TRUE(loader.IsFaulted());
    EXPECT_EQ(Engine::DescribeException(loader.GetException()),
              "InvalidOperationException: [GlobalData] No registry asset 'GlobalData' was found");
    // The failure travels in the task alone; nothing is written to the error log for it.
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

TEST_F(GlobalDataTest, EntriesThatAreNoRecordOrNameNoTypeAreReportedAndLeftOut)
{
    Write("Settings.json", R"({"$type": "Tests.GameSettings", "guid": "g-settings"})");
    // Four broken entries of different kinds come before a valid one, so the test also shows that
    // reading goes on after each of them.
    LoadContent({"null", R"({"$ref": "nothing/here"})", "5", R"({"_AssetReference": "g-settings"})",
                 Record(ClassRef<GameSettings>(), "g-settings")});

    // Each message names the entry by its position in the file, so the indexes do not shift when
    // earlier entries are dropped. Exactly one error is expected for each.
    for (const std::string entry :
         {"[0]' is null; left out of the list",
          "[1]' must be a record {\"_Type\": .., \"_AssetReference\": ..}, found a reference; "
          "left out of the list",
          "[2]' must be a record {\"_Type\": .., \"_AssetReference\": ..}, found an integer; "
          "left out of the list",
          "[3]._Type' names no type; the record is left out of the list"})
        EXPECT_EQ(log().Count(Engine::LogLevel::Error,
                              "[AssetDatabase] Asset 'GlobalData.json': field '_RegisteredScriptableObjects" + entry),
                  1)
            << entry;
    // The file counts as failed although the registry built from it remains usable.
    EXPECT_EQ(database->FailedFiles(), std::vector<std::string>{"GlobalData.json"});
    // Of five entries only the last, at index 4, remains.
    ASSERT_EQ(GlobalData::Instance()->RegisteredScriptableObjects().size(), 1u);
    EXPECT_EQ(GlobalData::Get<GameSettings>(), database->Find("g-settings"));
    // The entry without a type is dropped while the file is read, so the later type lookup never
    // sees it.
    EXPECT_FALSE(log().ContainsFragment("Unable to find Type"));
}

TEST_F(GlobalDataTest, FailedLoadsAreLoggedAndAFailingCallbackFailsTheLoad)
{
    Write("Settings.json", R"({"$type": "Tests.GameSettings", "guid": "g-settings"})");
    // The two records fail in different ways: the first refers to a guid no asset has, the second
    // loads but its callback throws.
    LoadContent({Record(ClassRef<ShopSettings>(), "g-nowhere"), Record(ClassRef<GameSettings>(), "g-settings")});
    // Set on the instance the database holds, which is the one the record later tells.
    database->Get<GameSettings>("g-settings")->throwWhenRegistered = true;

    Engine::Task<> load = GlobalData::Instance()->Load(nullptr);
    Await(load);
    // A missing asset is only logged, and the other record is still loaded and told.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error,
                          "[GlobalData] Failed to load asset for type '" + ClassRef<ShopSettings>() +
                              "' - load operation failed. An exception should be logged above this message."),
              1);
    EXPECT_TRUE(log().ContainsFragment("No asset is known under key 'g-nowhere'"));
    // The callback's exception is what faults the task, and it arrives with its own message.
    ASSERT_TRUE(load.IsFaulted());
    EXPECT_EQ(Engine::DescribeException(load.GetException()), "InvalidOperationException: [GameSettings] refused");
    // A faulted load does not mark the registry as loaded.
    EXPECT_FALSE(GlobalData::IsRuntimeLoaded());
    EXPECT_EQ(GlobalData::Get<ShopSettings>(), nullptr);
}

TEST_F(GlobalDataTest, TheStartUpLoadItemLoadsTheRegistryAndStandsForIt)
{
    Write("Settings.json", R"({"$type": "Tests.GameSettings", "guid": "g-settings"})");
    // The item's target is written inline with its own "$type". The item has no guid, so it is
    // looked up below as "Item", its file name without the extension.
    Write("Item.json", R"({"$type": "Vesk.Loader.SerializedLoadItemDefinition", "_UniqueID": "global-data",
                            "_Target": {"$type": "Vesk.Data.GlobalDataRuntimeLoader"}})");
    LoadContent({Record(ClassRef<GameSettings>(), "g-settings")});
    auto item = database->Get<Vesk::Loader::SerializedLoadItemDefinition>("Item");
    ASSERT_NE(item, nullptr);
    // The cast succeeds only if "$type" built the concrete loader, which shows that its
    // registration and factory work.
    auto loader = std::dynamic_pointer_cast<Vesk::Data::GlobalDataRuntimeLoader>(item->Target());
    ASSERT_NE(loader, nullptr);
    // The loader answers for the GlobalData type, although it is a different class.
    EXPECT_EQ(loader->GetRepresentedTypes().ToVector(), std::vector<std::type_index>{typeid(GlobalData)});

    float progress = 0.0f;
    // Drops any serializer left over from earlier use, so the throw below reflects this load and
    // not old state.
    Vesk::Saving::AJsonDataStorage::ClearJsonSerializer();
    Engine::Task<> load = loader->Load([&progress](float value) { progress = value; });
    // The shared save serializer waits for the registry the load item installed.
    EXPECT_THROW(Vesk::Saving::AJsonDataStorage::GlobalJsonSerializer(), std::exception);
    Await(load);
    // The serializer can be obtained once the load has finished, where the same call threw before.
    EXPECT_NE(Vesk::Saving::AJsonDataStorage::GlobalJsonSerializer(), nullptr);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(GlobalData::IsRuntimeLoaded());
    EXPECT_EQ(progress, 1.0f);
    EXPECT_EQ(GameSettings::Instance()->registeredCalls, 1);
}

TEST_F(GlobalDataTest, RegisteredBaseTypesAreTheBaseClassesThatDeclareTheAttributeThemselves)
{
    // ShopSettings lies between the two classes but is left out, since it only inherits from the
    // class that declares the attribute.
    EXPECT_EQ(GlobalData::GetRegisteredBaseTypes(typeid(SeasonShopSettings)),
              std::vector<std::type_index>{typeid(ShopBase)});
    // The declaring class is not listed as a base type of itself.
    EXPECT_TRUE(GlobalData::GetRegisteredBaseTypes(typeid(ShopBase)).empty());
    EXPECT_TRUE(GlobalData::GetRegisteredBaseTypes(typeid(GameSettings)).empty());
}

TEST_F(GlobalDataTest, RecordsDescribeThemselvesByTypeAndAsset)
{
    Write("Settings.json", R"({"$type": "Tests.GameSettings", "name": "Main settings", "guid": "g-settings"})");
    // These records are built by hand, with no registry file, and differ in that only one gets an
    // asset reference.
    auto loaded = Engine::MakeObject<GlobalDataRecord>(typeid(GameSettings), std::vector<std::type_index>{});
    loaded->SetAssetReference(Engine::AssetReference("g-settings"));
    auto empty =
        Engine::MakeObject<GlobalDataRecord>(typeid(ShopSettings), std::vector<std::type_index>{typeid(ShopBase)});
    // Makes the asset known to the database; the record itself remains unloaded until its own Load
    // below.
    database->LoadAll();
    EXPECT_EQ(empty->BaseTypes(), std::vector<std::type_index>{typeid(ShopBase)});
    EXPECT_FALSE(empty->IsAssigned());
    EXPECT_EQ(empty->ToString(), "ShopSettings - NULL");
    // Before loading, the text falls back to the reference's guid; afterwards it shows the asset's
    // name, "Main settings".
    EXPECT_EQ(loaded->ToString(), "GameSettings - guid: g-settings (not loaded)");
    // Reading the preview does not start a load.
    EXPECT_EQ(loaded->RuntimeInstancePreview(), nullptr);
    Await(loaded->Load());
    EXPECT_EQ(loaded->ToString(), "GameSettings - Main settings");
    EXPECT_EQ(loaded->RuntimeInstancePreview(), database->Find("g-settings"));
    EXPECT_EQ(loaded->CompareTo(loaded.get()), 0);
    // Any record compares greater than null, so null sorts first. Swapping the two records below
    // flips the sign, as sorting requires.
    EXPECT_EQ(loaded->CompareTo(nullptr), 1);
    EXPECT_EQ(loaded->CompareTo(empty.get()), -1);
    EXPECT_EQ(empty->CompareTo(loaded.get()), 1);
}

} // namespace GlobalDataTests
