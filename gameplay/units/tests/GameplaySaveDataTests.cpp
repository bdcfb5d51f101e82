/*
 * Runs the player's units through a full cycle of starting, saving and restarting against the
 * sample content on disk. The tests change content or save files, start the game through the
 * fixture, and compare the manager's units with the saved JSON. Changes reach the save only when a
 * frame is stepped, so each check of saved data follows a Step. Content is edited as JSON, which
 * keeps the sample's other fields as they are.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/testing/SampleGameSaveFixture.h"
#include "gameplay/units/GameplaySaveData.h"
#include "gameplay/units/PlayerUnitsConfig.h"
#include "gameplay/units/UnitDefinitions.h"
#include "gameplay/units/UnitInstance.h"
#include "platform/io/FileText.h"

namespace Cogfront::GameplaySaveDataTests
{
namespace
{

class GameplaySaveDataTest : public Testing::SampleGameSaveFixture
{
protected:
    // Lists the levels in the manager's own order, so comparing the result checks the order of the
    // units as well as their levels.
    std::vector<int> Levels() const
    {
        std::vector<int> levels;
        for (const auto& unit : manager->PlayerUnits())
            levels.push_back(unit->Level());
        return levels;
    }

    // The container's entry is itself a string of JSON, hence the second parse. The result is null
    // while the container or its entry does not exist, which the first test uses to show that
    // nothing was written yet.
    Engine::Json Saved() const
    {
        const Engine::Json items = ContainerJson("gameplay");
        return items.is_null() || !items["D"].contains("gameplaySaveData")
                   ? Engine::Json()
                   : Engine::ParseJson(items["D"]["gameplaySaveData"].get<std::string>());
    }

    // Touches three files because a unit has to exist as a definition, be listed by the translator
    // that resolves saved identifiers, and have a record in the player's configuration. It runs
    // before Restart so that the next start finds them.
    void AddLancerToTheContent() const
    {
        const auto units = content / "gameplay" / "units";
        Engine::Json lancer = Engine::ParseJson(Engine::ReadAllText(units / "Swordsman.json"));
        // The copy needs its own identifier, since this is what a save stores as "Definition".
        lancer["_UniqueID"] = "unit-lancer";
        WriteText(units / "Lancer.json", lancer.dump());
        Engine::Json translator = Engine::ParseJson(Engine::ReadAllText(units / "UnitDefinitions.json"));
        translator["_Definitions"].push_back(Engine::ParseJson(R"({"$ref": "gameplay/units/Lancer"})"));
        WriteText(units / "UnitDefinitions.json", translator.dump());
        Engine::Json config = Engine::ParseJson(Engine::ReadAllText(units / "PlayerUnits.json"));
        config["_Records"].push_back(Engine::ParseJson(
            R"({"_UnitDefinition": {"$ref": "gameplay/units/Lancer"}, "_StartLevel": 2, "_IsUnlockedByDefault": true})"));
        WriteText(units / "PlayerUnits.json", config.dump());
    }

    static void WriteText(const std::filesystem::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    // Takes the raw text of the "PlayerUnits" array and nests it as an escaped string, the shape
    // that Saved() unpacks.
    void WriteSaved(const char* playerUnits) const
    {
        Engine::Json text = Engine::Json::object();
        text["D"]["gameplaySaveData"] = std::string(R"({"PlayerUnits":)") + playerUnits + "}";
        WriteContainer("gameplay", text.dump());
    }
};

TEST_F(GameplaySaveDataTest, AFirstStartSavesEveryConfiguredUnitAndARestartReadsThemBackAndAppendsANewOne)
{
    Start();
    EXPECT_EQ(Levels(), (std::vector<int>{1, 0, 0}));
    const auto& units = manager->PlayerUnits();
    EXPECT_TRUE(manager->IsUnitUnlocked(units[0]->Definition().get()));
    EXPECT_FALSE(manager->IsUnitUnlocked(units[1]->Definition().get()));
    EXPECT_TRUE(Saved().is_null()) << "written at the end of the frame";
    Step();
    EXPECT_EQ(Saved(), Engine::ParseJson(R"({"PlayerUnits": [{"Level": 1, "Definition": "unit-swordsman"},
        {"Level": 0, "Definition": "unit-hammerer"}, {"Level": 0, "Definition": "unit-frost-archer"}]})"));

    units[1]->SetLevel(4);
    Step();
    // An update adds a fourth unit to the configuration, unlocked at level 2.
    AddLancerToTheContent();
    Restart();
    Start();
    // 1 and 4 come from the save, 0 is the archer still locked, and 2 is the lancer's start level,
    // appended behind the saved units.
    EXPECT_EQ(Levels(), (std::vector<int>{1, 4, 0, 2}));
    EXPECT_EQ(manager->PlayerUnits()[1]->Definition(),
              GameplayGlobalData::Instance()->PlayerUnitsConfig()->Records()[1].UnitDefinition)
        << "read back as the authored one";
    Step();
    EXPECT_EQ(Saved()["PlayerUnits"].size(), 4u);
    EXPECT_EQ(Saved()["PlayerUnits"][3]["Definition"], "unit-lancer");
}

TEST_F(GameplaySaveDataTest, DamagedSavedUnitsAreLoggedAndMendedKeepingTheOthers)
{
    WriteSaved(R"([{"Level": 3, "Definition": "unit-swordsman"}, {"Level": -2, "Definition": "unit-hammerer"},
        {"Level": 5, "Definition": "unit-retired"}, {"Level": 2, "Definition": null}])");
    log().Clear();
    Start();
    EXPECT_TRUE(log().ContainsFragment("Saved \"Level\" -2 of 'unit-hammerer' is negative - using 0 (locked)"));
    EXPECT_TRUE(log().ContainsFragment("Saved \"PlayerUnits\"[2] names no unit definition ('unit-retired') - dropped"));
    // The entry without a definition stood at index 3, but dropping 'unit-retired' moved it to 2,
    // so both messages name the same index.
    EXPECT_TRUE(log().ContainsFragment("Saved \"PlayerUnits\"[2] names no unit definition - dropped"));
    EXPECT_EQ(Levels(), (std::vector<int>{3, 0, 0})) << "the archer is added again, locked";
    Step();
    EXPECT_EQ(Saved()["PlayerUnits"].size(), 3u) << "the mended units are saved";
}

} // namespace
} // namespace Cogfront::GameplaySaveDataTests
