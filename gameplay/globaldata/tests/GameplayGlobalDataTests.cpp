/*
 * Checks the gameplay configuration through the content database: the sample asset's values, the
 * scaling at two mission ranks, and the reports for bad files. Each test starts from the copied
 * sample content; the last one adds broken files before loading.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/testing/ContentFixture.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/globaldata/PowerScalingConfig.h"
#include "gameplay/modifiers/DamageModifier.h"
#include "gameplay/modifiers/MaxHealthModifier.h"
#include "gameplay/testing/GameplayContent.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/reflection/TypeRegistry.h"
#include "progression/modifiers/IModifierProvider.h"

namespace Cogfront::GameplayGlobalDataTests
{
namespace
{

class GameplayGlobalDataTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    // Types are registered and content is copied here, ahead of the LoadAll that each test
    // triggers itself, because the files name their classes by registered type.
    void SetUp() override
    {
        ContentFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        Testing::CopyGameplayContent(root);
    }

    // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. A
    // failed file therefore doesn't end the test, and callers check the returned pointer for null.
    Engine::Ptr<GameplayGlobalData> LoadSample()
    {
        database->LoadAll();
        EXPECT_TRUE(database->FailedFiles().empty());
        return database->Get<GameplayGlobalData>("gameplay-global-data");
    }
};

TEST_F(GameplayGlobalDataTest, TheSourceGearStepsAtOneOverItsTurnAndHitTimes)
{
    // The first check covers the built-in defaults, the second the sample asset; both give 1 /
    // (1.0 + 0.4).
    EXPECT_FLOAT_EQ(GameplayGlobalData().BaseSourceStepsPerSecond(), 1.0f / 1.4f);
    const auto sample = LoadSample();
    ASSERT_NE(sample, nullptr);
    EXPECT_FLOAT_EQ(sample->BaseSourceStepsPerSecond(), 1.0f / 1.4f);
}

TEST_F(GameplayGlobalDataTest, EachTeamHasItsLayersAndAnyOtherTeamIsOutOfRange)
{
    const auto data = LoadSample();
    ASSERT_NE(data, nullptr);
    // Four different layers, so swapping teams or swapping melee and ranged would fail a check.
    EXPECT_EQ(data->GetTeamLayer(GameplayGlobalData::PLAYER_TEAM, false), 8);
    EXPECT_EQ(data->GetTeamLayer(GameplayGlobalData::PLAYER_TEAM, true), 9);
    EXPECT_EQ(data->GetTeamLayer(GameplayGlobalData::ENEMY_TEAM, false), 10);
    EXPECT_EQ(data->GetTeamLayer(GameplayGlobalData::ENEMY_TEAM, true), 11);
    // The values just above and just below the two valid teams.
    for (const int team : {2, -1})
    {
        try
        {
            data->GetTeamLayer(team, true);
            // Reached only when GetTeamLayer returned instead of throwing.
            ADD_FAILURE() << "team " << team << " has no layer";
        }
        catch (const Engine::ArgumentOutOfRangeException& error)
        {
            EXPECT_EQ(error.ParamName(), "team");
            EXPECT_NE(std::string(error.what()).find("Actual value was " + std::to_string(team)), std::string::npos);
        }
    }
}

TEST_F(GameplayGlobalDataTest, TwoRanksGetTheScalingOfTheSameTemplatesAtTheirOwnLevels)
{
    const auto data = LoadSample();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->PowerScalingConfig(), nullptr);
    struct Expected
    {
        int Rank;
        float Health;
        float Damage;
    };
    // Rank 1 is the unscaled start. Rank 5 lies four ranks above it, so 32 and 20 come to an
    // average of 8 health and 5 damage per rank.
    for (const Expected& expected : {Expected{1, 0.0f, 0.0f}, Expected{5, 32.0f, 20.0f}})
    {
        SCOPED_TRACE(expected.Rank);
        const auto modifiers =
            data->PowerScalingConfig()->GetModifiersForMissionRank(expected.Rank)->GetCurrentModifiers().ToVector();
        // Two modifiers are expected at rank 1 too: a value of 0 still yields a modifier. The
        // indexes below rely on the provider keeping the template order, health before damage.
        ASSERT_EQ(modifiers.size(), 2u);
        const auto health = std::dynamic_pointer_cast<MaxHealthModifier>(modifiers[0]);
        const auto damage = std::dynamic_pointer_cast<DamageModifier>(modifiers[1]);
        ASSERT_TRUE(health && damage);
        EXPECT_EQ(health->ID(), "MissionScaling");
        EXPECT_EQ(damage->ID(), "MissionScaling");
        EXPECT_FLOAT_EQ(health->Value(), expected.Health);
        EXPECT_FLOAT_EQ(damage->Value(), expected.Damage);
        EXPECT_EQ(health->ModifierType(), Vesk::Modifiers::FloatModifierType::AdditivePercentage);
    }
    // A config without templates still returns a provider, so callers can ask it for modifiers
    // without a null check.
    const auto empty = PowerScalingConfig().GetModifiersForMissionRank(3);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->GetCurrentModifiers().ToVector().empty());
}

TEST_F(GameplayGlobalDataTest, NonsenseInTheConfigurationIsReportedWithItsField)
{
    struct Case
    {
        const char* File;
        const char* Json;
        const char* Reported;
    };
    // Each case breaks one rule: 32 is the first layer past the range, two zero durations break
    // the pair rule, and null is an empty template entry. Where both durations are read, the
    // report names the rotation.
    const std::vector<Case> cases = {
        {"Layer.json", R"({"$type": "Cogfront.GameplayGlobalData", "_EnemyMeleeUnitLayer": 32})",
         "field '_EnemyMeleeUnitLayer' must be a layer from 0 to 31, found 32"},
        {"Still.json",
         R"({"$type": "Cogfront.GameplayGlobalData", "_SourceRotationDuration": 0, "_SourceDurationIncreasePerHit": 0})",
         "field '_SourceRotationDuration' and the increase per hit must not both be 0"},
        {"Scaling.json", R"({"$type": "Cogfront.PowerScalingConfig", "missionModifiers": [null]})",
         "field 'missionModifiers[0]' is empty: no template to level"},
    };
    // All files have to exist before the single LoadAll below, which must get past each bad file
    // to report the others.
    for (const Case& c : cases)
        Write(c.File, c.Json);
    database->LoadAll();
    for (const Case& c : cases)
    {
        EXPECT_TRUE(log().ContainsFragment(c.Reported)) << c.Reported;
        EXPECT_NE(std::find(database->FailedFiles().begin(), database->FailedFiles().end(), c.File),
                  database->FailedFiles().end())
            << c.File;
    }
    // An empty entry is a non-fatal error: the file is listed as failed, yet its object can still
    // be fetched, with the null entry removed.
    const auto scaling = database->Get<PowerScalingConfig>("Scaling");
    ASSERT_NE(scaling, nullptr);
    EXPECT_TRUE(scaling->MissionModifiers().empty());
}

} // namespace
} // namespace Cogfront::GameplayGlobalDataTests
