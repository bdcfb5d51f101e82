/*
 * Checks that the claim window's components can be authored as JSON. The test writes a chest
 * visual, an effect prefab, an animation controller and a window prefab that refers to them, loads
 * them all, instantiates the window and compares its fields with the written values. It then steps
 * the scene to see the clip's events arrive at ChestAnimationEvents. The fixture registers the
 * gameplay types first, since the files name their components by registered type.
 */
#include <gtest/gtest.h>

#include "data/testing/ContentFixture.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/claiming/ChestVisualDefinition.h"
#include "gameplay/claimwindow/ChestAnimationEvents.h"
#include "gameplay/claimwindow/ClaimWindowController.h"
#include "gameplay/claimwindow/RewardSummaryEffect.h"
#include "gameplay/claimwindow/RewardSummaryRevealController.h"
#include "gameplay/claimwindow/WindowControllerExtended.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Prefab.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"

namespace Cogfront::ClaimWindowAuthoringTests
{
namespace
{

class ClaimWindowAuthoringTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        // The base goes first to set up the fixture; the registration has to be done before a test
        // loads files, or their type names would be unknown.
        ContentFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
    }
};

TEST_F(ClaimWindowAuthoringTest, TheWindowsPartsReadTheirAuthoredValues)
{
    Write("Chest.json", R"({"$type": "Cogfront.ChestVisualDefinition", "guid": "g-chest"})");
    // The 1.5 differs from the default of 2, so the last duration check fails if the key is not
    // read.
    Write("Burst.json", R"({"$type": "Engine.Prefab", "guid": "g-burst", "root": {"name": "Burst", "components": [
        {"$type": "Cogfront.RewardSummaryEffect", "minDuration": 1.5}]}})");
    // The chest's clip: opened at its middle, visible at its end.
    Write("ChestClips.json", R"({"$type": "Engine.AnimatorController", "guid": "g-clips", "states": [
        {"name": "Open", "length": 0.5, "events": [{"time": 0.5, "function": "RewardOpened"},
                                                    {"time": 1, "function": "RewardVisible"}]}]})");
    // The values differ from the members' defaults, for example 5 against 3 for the skip threshold
    // and 0.25 against 0.2 for the item delay, so a key that is not read shows up as a failed
    // comparison.
    Write("Claim.json", R"({"$type": "Engine.Prefab", "guid": "g-claim", "root": {"name": "Claim", "components": [
        {"$type": "Cogfront.ClaimWindowController", "_DefaultChestVisual": {"$ref": "g-chest"}, "_AllowSummary": false},
        {"$type": "Cogfront.WindowControllerExtended", "OpeningSound": "Whoosh", "ClosingSound": "Thud"}],
      "children": [
        {"name": "Reveal", "components": [{"$type": "Cogfront.RewardSummaryRevealController",
          "_EffectTemplate": {"$ref": "g-burst"}, "_MinCountForSkipEnabled": 5, "_StartDelay": 0.1,
          "_ItemShowDelay": 0.25, "_ItemScaleTime": 0.4, "_ItemScaleEase": 9, "_ItemShowSound": "Pop"}]},
        {"name": "Chest", "components": [{"$type": "Engine.Animator", "controller": {"$ref": "g-clips"}},
                                          {"$type": "Cogfront.ChestAnimationEvents"}]}]}})");
    // Loads what has been written so far, so the files all have to exist by now.
    database->LoadAll();

    const auto claim = Engine::Instantiate(database->Get<Engine::Prefab>("g-claim"));
    ASSERT_TRUE(claim);
    // Catches a misspelt or unread key, which the value checks below would not point to directly.
    EXPECT_FALSE(log().ContainsFragment("unknown field")) << "every authored key is read";

    const auto window = claim->GetComponent<ClaimWindowController>();
    ASSERT_TRUE(window);
    // Compares pointers: the reference has to lead to the very object the database holds, not to a
    // copy.
    EXPECT_EQ(window->m_DefaultChestVisual, database->Get<ChestVisualDefinition>("g-chest"));
    EXPECT_FALSE(window->m_AllowSummary);

    const auto sounds = claim->GetComponent<WindowControllerExtended>();
    ASSERT_TRUE(sounds);
    EXPECT_EQ(sounds->OpeningSound, "Whoosh");
    EXPECT_EQ(sounds->ClosingSound, "Thud");

    const auto reveal = claim->GetComponentInChildren<RewardSummaryRevealController>();
    ASSERT_TRUE(reveal);
    EXPECT_EQ(reveal->m_EffectTemplate, database->Get<Engine::Prefab>("g-burst"));
    EXPECT_EQ(reveal->m_MinCountForSkipEnabled, 5);
    EXPECT_FLOAT_EQ(reveal->m_StartDelay, 0.1f);
    EXPECT_FLOAT_EQ(reveal->m_ItemShowDelay, 0.25f);
    EXPECT_FLOAT_EQ(reveal->m_ItemScaleTime, 0.4f);
    EXPECT_EQ(reveal->m_ItemScaleEase, Engine::Ease::OutCubic);
    EXPECT_EQ(reveal->m_ItemShowSound, "Pop");

    // Instantiated through the reveal's own reference, which shows that it leads to a usable
    // prefab.
    const auto burst = Engine::Instantiate(reveal->m_EffectTemplate);
    ASSERT_TRUE(burst);
    EXPECT_FLOAT_EQ(burst->GetComponent<RewardSummaryEffect>()->minDuration, 1.5f);

    // The authored clip's events reach the chest's event receiver by name.
    const auto events = claim->GetComponentInChildren<ChestAnimationEvents>();
    ASSERT_TRUE(events);
    int opened = 0;
    int visible = 0;
    events->RewardOpenedSignal.AddListener(Engine::Signal<>::Callback([&opened] { ++opened; }));
    events->RewardVisibleSignal.AddListener(Engine::Signal<>::Callback([&visible] { ++visible; }));
    // Event times are fractions of the clip's length. In a clip of 0.5 s, 0.5 falls at 0.25 s and
    // 1 at 0.5 s, so the first step of 0.3 s passes only the opened event and the second, ending
    // at 0.6 s, passes the visible one too.
    StepSeconds(0.3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(visible, 0);
    StepSeconds(0.3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(visible, 1);
}

} // namespace
} // namespace Cogfront::ClaimWindowAuthoringTests
