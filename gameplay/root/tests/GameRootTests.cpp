/*
 * Tests the game's root object and its list of played versions, from registration and saving to
 * reading authored fields. The fixture supplies data containers, log capture and simulated frames
 * and runs. Tests of the list work on the variable directly, while tests of the root call
 * StartGame first to swap the fixture's root for a Game.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/version/GameVersion.h"
#include "core/version/Version.h"
#include "data/saving/dirty/DirtyFlag.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/BoolVariable.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/root/Game.h"
#include "gameplay/root/PersistentVersionListVariable.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

namespace Cogfront::GameRootTests
{
namespace
{

using Vesk::Core::Versions::Version;
using Vesk::DataStructures::Variables::BoolVariable;
using Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable;
using Vesk::Saving::Dirty::DirtyFlag;

class GameRootTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    // Uses the same container and key on each call, so calling it again after NextRun reads back
    // what was saved.
    Engine::Ptr<PersistentVersionListVariable> Versions()
    {
        return MakeVariable<PersistentVersionListVariable>(MakeDefinition("game"), "playedVersions");
    }
    // The entry is null until something has been written; after that it is a string that itself
    // holds JSON text.
    Engine::Json Saved() const { return ContainerJson("game")["D"]["playedVersions"]; }

    // The fixture's root, replaced by the game's own.
    Engine::Ptr<Game> StartGame()
    {
        // The old root must be gone and the static state reset before the new one is created, so
        // that Game::Instance() finds the game's root.
        Engine::DestroyImmediate(root->gameObject());
        root.reset();
        game.reset();
        Step();
        GameTests::AGame::ResetStaticState();
        auto started = CreateGame<Game>("CogfrontGame");
        Step();
        return started;
    }
};

TEST_F(GameRootTest, TheFirstRegistrationCreatesTheListAndItSurvivesTheNextRun)
{
    // The four parts are major, minor, patch and build, as the saved text below shows.
    const Version running(1, 4, 2, 17);
    auto versions = Versions();
    EXPECT_FALSE(versions->HasPlayedVersion(running));
    // The lookup above must not create the list as a side effect.
    EXPECT_FALSE(versions->GetValue()->GetList().has_value()) << "no list before the first version";

    EXPECT_TRUE(versions->TryRegisterPlayedVersion(running));
    EXPECT_TRUE(Saved().is_null()) << "written at the end of the frame, not at once";
    Step();
    // Compared as a string: the container stores the list as JSON text under "L", not as nested
    // objects.
    EXPECT_EQ(Saved(), R"({"L":[{"_Major":1,"_Minor":4,"_Patch":2,"_Build":17}]})");

    EXPECT_FALSE(versions->TryRegisterPlayedVersion(running));
    EXPECT_EQ(versions->DirtyFlagValue(), DirtyFlag::NoChange) << "a second registration writes nothing";
    // Build 18 differs from 17 in the last part only, yet equality covers all four, so it is
    // appended.
    EXPECT_TRUE(versions->TryRegisterPlayedVersion(running.WithBuild(18))) << "another build is another version";
    Step();

    // Releases the variable before the simulated restart, so the next lookups work on a newly made
    // one.
    versions.reset();
    NextRun();
    versions = Versions();
    EXPECT_TRUE(versions->HasPlayedVersion(running));
    EXPECT_TRUE(versions->HasPlayedVersion(running.WithBuild(18)));
    // Build 19 was never registered, which shows that the reloaded list holds just the two
    // entries' versions and does not match on 1.4.2 alone.
    EXPECT_FALSE(versions->HasPlayedVersion(running.WithBuild(19)));
    EXPECT_FALSE(versions->TryRegisterPlayedVersion(running));
}

TEST_F(GameRootTest, AnUnreadableSavedListIsReported)
{
    // "_Major" holds text where a number belongs, so the list cannot be filled from it.
    WriteContainer("game", R"({"D":{"playedVersions":"{\"L\":[{\"_Major\":\"one\"}]}"}})");
    const auto versions = Versions();
    // The failed entry must not slip in as a default version, which this lookup would find.
    EXPECT_FALSE(versions->HasPlayedVersion(Version()));
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning, "(playedVersions)Unable to populate data"));
}

TEST_F(GameRootTest, AnAuthoredInitialListIsReadAndABadVersionInItReported)
{
    Engine::AssetDatabase database(dataFolder());
    const auto versions = Engine::MakeObject<PersistentVersionListVariable>();
    {
        Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "Versions.json", nullptr);
        // Parts left out take their defaults: the first entry becomes 1.2 and the empty object a
        // default Version, without an error.
        versions->ReadFields(Engine::ParseJson(R"({"_InitialValue": [{"_Major": 1, "_Minor": 2}, {}]})"), context);
        EXPECT_EQ(context.ErrorCount(), 0);
    }
    EXPECT_EQ(versions->InitialValue(), (std::vector<Version>{Version(1, 2), Version()}));
    {
        // A new context starts its own error count, so the 1 below comes from this read alone.
        Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "Versions.json", nullptr);
        versions->ReadFields(Engine::ParseJson(R"({"_InitialValue": [{"_Major": 3}, {"_Build": "x"}]})"), context);
        EXPECT_EQ(context.ErrorCount(), 1);
    }
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "_InitialValue"));
    // One bad entry rejects the whole new list: the valid {"_Major": 3} is not taken over either.
    EXPECT_EQ(versions->InitialValue(), (std::vector<Version>{Version(1, 2), Version()})) << "kept as it was";
}

TEST_F(GameRootTest, TheRootKnowsTheFirstOpenAndTheFirstOpenOfAVersion)
{
    const auto started = StartGame();
    EXPECT_EQ(Game::Instance(), started);
    const auto definition = MakeDefinition("game");
    started->m_AppOpenCountVariable = MakeVariable<PersistentIntVariable>(definition, "appOpens");
    started->m_PlayedVersionsVariable = MakeVariable<PersistentVersionListVariable>(definition, "playedVersions");
    // A plain variable will do, since the root knows the switch only as AVariable<bool>.
    started->m_ToggleVibrationsVariable = Engine::MakeObject<BoolVariable>();
    started->SetGameVersion(Engine::MakeObject<Vesk::Core::Versions::GameVersion>(Version(2, 0, 0, 1)));

    // The counter starts at 0, which alone makes both answers true.
    EXPECT_TRUE(started->IsFirstOpen());
    EXPECT_TRUE(started->IsFirstOpenInCurrentVersion());
    started->SetAppOpenCount(3);
    EXPECT_FALSE(started->IsFirstOpen());
    EXPECT_TRUE(started->IsFirstOpenInCurrentVersion()) << "the running version was not played yet";
    EXPECT_TRUE(started->TryRegisterPlayedVersion(Version(2, 0, 0, 1)));
    EXPECT_FALSE(started->IsFirstOpenInCurrentVersion());
    // Only the build changes, from 1 to 2, and that is enough to count as a version not played.
    started->SetGameVersion(Engine::MakeObject<Vesk::Core::Versions::GameVersion>(Version(2, 0, 0, 2)));
    EXPECT_TRUE(started->IsFirstOpenInCurrentVersion()) << "an update to a version not played yet";

    started->SetVibrationsEnabled(true);
    EXPECT_TRUE(started->VibrationsEnabled());
    started->SetVibrationsEnabled(false);
    EXPECT_FALSE(started->VibrationsEnabled());
}

TEST_F(GameRootTest, ARootWithoutItsVariablesReportsThemAndAnswersTheirDefaults)
{
    const auto started = StartGame();
    // The missing counter reads as 0, hence a first open.
    EXPECT_TRUE(started->IsFirstOpen());
    EXPECT_FALSE(started->VibrationsEnabled());
    EXPECT_FALSE(started->TryRegisterPlayedVersion(Version(1)));
    EXPECT_FALSE(started->HasPlayedVersion(Version(1)));
    // A setter without its variable reports and returns; nothing is stored.
    started->SetAppOpenCount(2);
    // Each name was reported by at least one call above, and the text must contain the exact field
    // name.
    for (const char* field : {"_AppOpenCountVariable", "_ToggleVibrationsVariable", "_PlayedVersionsVariable"})
        EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, std::string("[Game] No ") + field + " set")) << field;
}

TEST_F(GameRootTest, TheAuthoredRootReadsTheRunningVersionAsset)
{
    const std::filesystem::path content = dataFolder() / "content";
    std::filesystem::create_directories(content);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // database loads it.
    std::ofstream(content / "Version.json")
        << R"({"$type": "Vesk.Core.Versions.GameVersion", "_Version": {"_Major": 1, "_Minor": 2, "_Patch": 3, "_Build": 4}})";
    Engine::RebootRegistry reboots;
    RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
    Engine::AssetDatabase database(content);
    database.LoadAll();
    // Stops here if the version file failed to load, as the reference below could not be resolved.
    ASSERT_TRUE(database.FailedFiles().empty());
    const auto started = StartGame();
    {
        Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "Game.json", nullptr);
        // "Version" refers to the file Version.json without its extension. The three variable
        // fields are absent, and that counts as no error.
        started->ReadFields(Engine::ParseJson(R"({"_GameVersion": {"$ref": "Version"}})"), context);
        EXPECT_EQ(context.ErrorCount(), 0);
    }
    ASSERT_NE(started->GameVersion(), nullptr);
    EXPECT_EQ(started->GameVersion()->Version(), Version(1, 2, 3, 4));
    database.Clear();
}

} // namespace
} // namespace Cogfront::GameRootTests
