/*
 * Writes prefab and preset assets as JSON, loads them through the asset database and checks what
 * the reader keeps, replaces by a default or refuses. The files must all be written before LoadAll
 * runs, and the presets are then fetched by guid, not by file name.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/testing/ContentFixture.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/TypeRegistry.h"
#include "rewards/RewardsModule.h"
#include "rewards/displays/RewardInstanceDisplays.h"

namespace AuthoredDisplayPresetTests
{
namespace
{

using namespace Vesk::Rewards::Display;

class AuthoredDisplayPresetTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        Vesk::Rewards::RegisterRewardsModule(Engine::TypeRegistry::Global(), reboots);
    }
};

TEST_F(AuthoredDisplayPresetTest, APresetReadsItsTemplateAssetPoolingAndListsDroppingDanglingEntries)
{
    Write("Multi.json", R"({"$type": "Engine.Prefab", "guid": "g-multi",
        "root": {"name": "Multi", "components": [{"$type": "Vesk.Rewards.Display.MultiRewardInstanceDisplay"}]}})");
    Write("Other.json", R"({"$type": "Vesk.Rewards.Display.RewardInstanceDisplayPreset", "guid": "g-other"})");
    // No written file has the guid g-missing, so only one of the two AddDisplayPresets entries,
    // g-other, is expected to be left after loading.
    Write("Multi.preset.json", R"({"$type": "Vesk.Rewards.Display.RewardInstanceDisplayPreset", "guid": "g-preset",
        "_displayTemplate": {"$ref": "g-multi"}, "DisplayListModification": 2, "Pooled": true, "MaxPoolSize": 3,
        "AddDisplayPresets": [{"$ref": "g-other"}, {"$ref": "g-missing"}]})");
    // The two faulty presets end differently: an unknown DisplayListModification still gives a
    // loaded preset with the Unmodified rule, while a negative MaxPoolSize gives no preset at all.
    Write("Bad.preset.json", R"({"$type": "Vesk.Rewards.Display.RewardInstanceDisplayPreset", "guid": "g-bad",
        "DisplayListModification": 7})");
    Write("Negative.preset.json", R"({"$type": "Vesk.Rewards.Display.RewardInstanceDisplayPreset", "guid": "g-neg",
        "MaxPoolSize": -1})");
    database->LoadAll();

    auto preset = database->Get<RewardInstanceDisplayPreset>("g-preset");
    ASSERT_TRUE(preset);
    EXPECT_TRUE(preset->Pooled);
    EXPECT_EQ(preset->GetMaxPoolSize(), 3);
    EXPECT_EQ(preset->DisplayListModification, DisplayListModificationType::AddAndRemove);
    ASSERT_TRUE(preset->AddDisplayPresets);
    EXPECT_EQ(*preset->AddDisplayPresets,
              (RewardInstanceDisplayPresetList{database->Get<RewardInstanceDisplayPreset>("g-other")}));
    auto inTemplate = preset->GetRewardInstanceDisplayInTemplate();
    // Casting a null pointer gives null, so this also guards the dereference of inTemplate on the
    // next line.
    ASSERT_TRUE(std::dynamic_pointer_cast<MultiRewardInstanceDisplay>(inTemplate));
    EXPECT_FALSE(inTemplate->gameObject()->activeSelf()) << "the template copy is never shown";
    EXPECT_EQ(preset->GetRewardInstanceDisplayInTemplate(), inTemplate) << "copied once";

    auto bad = database->Get<RewardInstanceDisplayPreset>("g-bad");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->DisplayListModification, DisplayListModificationType::Unmodified) << "an unknown rule is refused";
    EXPECT_FALSE(database->Get<RewardInstanceDisplayPreset>("g-neg")) << "a negative pool size fails the preset";
    // Ties the failed load to its field, since a null result alone would not tell why g-neg is
    // absent.
    EXPECT_TRUE(log().ContainsFragment("MaxPoolSize"));
}

} // namespace
} // namespace AuthoredDisplayPresetTests
