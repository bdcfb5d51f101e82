/*
 * Checks that a player units configuration with an invalid record fails to load as a whole, while
 * the sample's own configuration stays available.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "gameplay/testing/SampleGameSaveFixture.h"
#include "gameplay/units/PlayerUnitsConfig.h"

namespace Cogfront::PlayerUnitsConfigTests
{
namespace
{

using PlayerUnitsConfigTest = Testing::SampleGameSaveFixture;

TEST_F(PlayerUnitsConfigTest, ARecordAtLevelZeroFailsTheConfigAndItsReferencesAreReleasedSafely)
{
    // The record's unit reference resolves after the record failed; releasing it must not touch freed records.
    std::ofstream(content / "gameplay" / "units" / "LockedPlayerUnits.json", std::ios::binary) << R"({
        "$type": "Cogfront.PlayerUnitsConfig",
        "_Records": [{"_UnitDefinition": {"$ref": "gameplay/units/Swordsman"}, "_StartLevel": 0}]})";
    // The temporary stream above closed at the end of its statement, so Load finds the whole file.
    // Clearing the log ensures that the message found below comes from this load.
    log().Clear();
    EXPECT_EQ(database->Load("gameplay/units/LockedPlayerUnits"), nullptr);
    EXPECT_TRUE(log().ContainsFragment("must be 1 or more: level 0 is locked"));
    EXPECT_NE(database->Get<PlayerUnitsConfig>("gameplay/units/PlayerUnits"), nullptr) << "the authored one stays";
}

} // namespace
} // namespace Cogfront::PlayerUnitsConfigTests
