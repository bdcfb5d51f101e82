/*
 * Writes small JSON files to a data folder, loads them through an asset database with its own type
 * registry, and checks the load items that come out. One test follows a template from file to
 * finished load, including a provider path that names no object. The others cover the accepted
 * forms of the fields and the errors logged for bad ones. Files must be written before LoadAll,
 * which reads the folder.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/definitions/DefinitionTypes.h"
#include "core/loader/LoaderTypes.h"
#include "core/loader/items/LoadItemTypes.h"
#include "core/loader/items/PrefabLoadItemDefinition.h"
#include "core/loader/items/PrefabReferenceLoadItemDefinition.h"
#include "core/loader/items/SerializedLoadItemDefinition.h"
#include "core/loader/items/tests/LoadItemTestSupport.h"
#include "platform/PlatformModule.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/TypeBuilder.h"

namespace LoadItemTests
{
namespace
{

using Engine::Ptr;
using Vesk::Loader::PrefabLoadItemDefinition;
using Vesk::Loader::PrefabReferenceLoadItemDefinition;
using Vesk::Loader::SerializedLoadItemDefinition;

/// Authored items read from files in the test's data folder, through a registry of their own.
class LoadItemJsonTest : public LoadItemFixture
{
protected:
    // Registration goes from the base up: platform types, definitions, loader types, load items,
    // then the test's own components, which build on the earlier ones. The database comes last, as
    // it works with the filled registry.
    void SetUp() override
    {
        LoadItemFixture::SetUp();
        Engine::RegisterPlatformTypes(types);
        types.AddModule(Engine::ModuleInfo{"core", "Vesk.Core", false, {"Engine.Platform"}});
        Vesk::Core::Data::RegisterDefinitionTypes(types);
        Vesk::Loader::RegisterLoaderTypes(types);
        Vesk::Loader::RegisterLoadItemTypes(types);
        Vesk::Loader::RegisterLoadItemTypes(types); // a second call keeps what is there
        types.AddModule(Engine::ModuleInfo{"tests", "Tests", false, {"Vesk.Core"}});
        types.Register<LoadableComponent>("Tests.LoadableComponent")
            .Base<Engine::MonoBehaviour>()
            .Interface<ILoadable>()
            .Factory();
        types.Register<PlainLoadable>("Tests.PlainLoadable").Interface<ILoadable>().Factory();
        database = std::make_unique<Engine::AssetDatabase>(dataFolder() / "content", &types);
    }

    void TearDown() override
    {
        // The database lets go of its assets before the base fixture is torn down.
        database->Clear();
        database.reset();
        LoadItemFixture::TearDown();
    }

    void Write(const std::string& path, const std::string& text)
    {
        std::filesystem::path file = dataFolder() / "content" / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // LoadAll runs.
        std::ofstream(file) << text;
    }

    bool LoggedErrorWith(const std::string& fragment)
    {
        // Looks at error messages only; a warning with the same text does not count.
        for (const std::string& message : log().Messages(Engine::LogLevel::Error))
            if (message.find(fragment) != std::string::npos)
                return true;
        return false;
    }

    // Declared before the database, which holds a pointer to it, so it is destroyed after the
    // database.
    Engine::TypeRegistry types;
    std::unique_ptr<Engine::AssetDatabase> database;
};

TEST_F(LoadItemJsonTest, PrefabItemLoadsTheTemplateAndTheObjectsItsProviderNames)
{
    // "Music" is a child of the root, while "Missing" names nothing, so one path resolves and the
    // other must be reported.
    Write("prefabs/Audio.json", R"({"$type": "Engine.Prefab", "root": {"name": "Audio",
        "components": [{"$type": "Tests.LoadableComponent"},
                       {"$type": "Vesk.Loader.PrefabChildLoadableProvider", "_LoadableObjects": ["Music", "Missing"]}],
        "children": [{"name": "Music", "components": [{"$type": "Tests.LoadableComponent"}]}]}})");
    Write("items/Audio.json", R"({"$type": "Vesk.Loader.PrefabLoadItemDefinition", "_UniqueID": "audio",
        "_LoadWeight": 2, "_Prefab": {"$ref": "prefabs/Audio"}})");
    database->LoadAll();

    auto item = database->Get<PrefabLoadItemDefinition>("items/Audio");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->UniqueID(), "audio");
    EXPECT_FLOAT_EQ(item->LoadWeight(), 2.0f);
    ASSERT_TRUE(item->IsValid());

    // Loading the files does not reveal the bad path, because paths are resolved only when a copy
    // of the template wakes.
    ASSERT_TRUE(database->FailedFiles().empty());
    Engine::Task<> load = item->LoadContent([](float) {});
    // Both loads have begun before any step, since a direct template is copied within the call.
    // The object's own component comes first, then the one its provider names.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"load:Audio", "load:Music"}));
    // The name still ends in "(Clone)" because the provider wakes during the copying, before
    // LoadContent cleans the name.
    EXPECT_TRUE(LoggedErrorWith("prefabs/Audio.json': no object at 'Missing' below 'Audio(Clone)'"));
    EXPECT_EQ(database->FailedFiles(), std::vector<std::string>{"prefabs/Audio.json"});
    // The bad path counts against the template's file but does not fail the load.
    StepUntil(load);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
}

TEST_F(LoadItemJsonTest, ReferenceAndInlineTargetAreRead)
{
    // The GUID may be written as an object with "m_AssetGUID" or as plain text; both forms must
    // end up in the same field.
    Write("items/Remote.json", R"({"$type": "Vesk.Loader.PrefabReferenceLoadItemDefinition",
        "_TemplateReference": {"m_AssetGUID": "abc"}})");
    Write("items/Short.json", R"({"$type": "Vesk.Loader.PrefabReferenceLoadItemDefinition",
        "_TemplateReference": "def"})");
    Write("items/Inline.json", R"({"$type": "Vesk.Loader.SerializedLoadItemDefinition",
        "_Target": {"$type": "Tests.PlainLoadable"}})");
    database->LoadAll();

    auto remote = database->Get<PrefabReferenceLoadItemDefinition>("items/Remote");
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->TemplateReference()->AssetGUID(), "abc");
    auto shortForm = database->Get<PrefabReferenceLoadItemDefinition>("items/Short");
    ASSERT_NE(shortForm, nullptr);
    EXPECT_EQ(shortForm->TemplateReference()->AssetGUID(), "def");
    auto inlineItem = database->Get<SerializedLoadItemDefinition>("items/Inline");
    ASSERT_NE(inlineItem, nullptr);
    // The cast proves that "$type" chose the concrete class, not merely that some target was read.
    EXPECT_NE(std::dynamic_pointer_cast<PlainLoadable>(inlineItem->Target()), nullptr);
}

TEST_F(LoadItemJsonTest, BadFieldsFailTheirFileWithAMessageNamingIt)
{
    struct Case
    {
        std::string file;
        std::string text;
        // Part of an expected error message; in each case it contains the path of the file at
        // fault.
        std::string fragment;
    };
    // The cases are a reference of the wrong JSON type, a target of an unknown type, a target
    // naming a load group where a loadable is wanted, and a provider path that is a number.
    std::vector<Case> cases{
        {"items/BadReference.json",
         R"({"$type": "Vesk.Loader.PrefabReferenceLoadItemDefinition", "_TemplateReference": 5})",
         "items/BadReference.json': field '_TemplateReference' must be a GUID text"},
        {"items/BadTarget.json",
         R"({"$type": "Vesk.Loader.SerializedLoadItemDefinition", "_Target": {"$type": "No.Such"}})",
         "items/BadTarget.json"},
        {"items/BadTargetKind.json",
         R"({"$type": "Vesk.Loader.SerializedLoadItemDefinition", "_Target": {"$type": "Vesk.Loader.LoadGroupDefinition"}})",
         "items/BadTargetKind.json"},
        {"prefabs/BadProvider.json",
         R"({"$type": "Engine.Prefab", "root": {"components": [{"$type": "Vesk.Loader.PrefabChildLoadableProvider",
            "_LoadableObjects": [3]}]}})",
         "prefabs/BadProvider.json"},
    };
    for (const Case& c : cases)
        Write(c.file, c.text);
    database->LoadAll();
    // A template's component fields are read when it is copied.
    EXPECT_EQ(Engine::Instantiate(database->Get<Engine::Prefab>("prefabs/BadProvider")), nullptr);
    for (const Case& c : cases)
    {
        if (c.file.rfind("items/", 0) == 0)
        {
            EXPECT_EQ(database->Find(c.file), nullptr) << c.file;
        }
        // Holds for the template too: its error comes from the attempted copy above, so that copy
        // must come before this loop.
        EXPECT_TRUE(LoggedErrorWith(c.fragment)) << c.file;
    }
}

} // namespace
} // namespace LoadItemTests
