/*
 * Drives the advert policy with a test clock, scripted chance draws and a scripted advert source,
 * then checks its answers, its cooldown timer, the saved records and the journal of advert calls.
 * The fixture prepares the saved variables, and each test adds placements and calls StartPolicy
 * and LoadAds in the order it needs. Tests that leave out LoadAds run the policy with no advert
 * service. The removal requirement, the time conditions and the reading of authored placements are
 * tested through the same fixture.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/testing/ScriptedAdverts.h"
#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "meta/MetaModule.h"
#include "meta/monetization/AdPlacementsConfigData.h"
#include "meta/monetization/AdsManager.h"
#include "meta/monetization/AdsRemovedEvent.h"
#include "meta/monetization/HasRemoveAdsRequirement.h"
#include "meta/monetization/MonetizationConditions.h"
#include "meta/monetization/MonetizationConfigData.h"
#include "meta/monetization/MonetizationManager.h"
#include "meta/monetization/MonetizationSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "progression/timers/BaseTimerController.h"
#include "progression/timers/TimerManager.h"

namespace Cogfront::MonetizationTests
{
namespace
{

using namespace Entities::Monetization;
using Vesk::Adverts::Testing::ScriptedBanner;
using Vesk::Adverts::Testing::ScriptedInterstitial;
using Vesk::Adverts::Testing::ScriptedJournal;
using Vesk::Core::GlobalManager::AGame;
using Vesk::DataStructures::Variables::PersistentVariables::PersistentBoolVariable;
using Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable;
using Strings = std::vector<std::string>;

// A save folder with the timer service, the games played and the placement records in one container, the advert
// service over a scripted banner and interstitial, and the policy (its chance draw scripted) started after it.
class MonetizationTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        // The journal is shared between tests, so it is emptied here and again in TearDown; lines
        // left by another test would spoil exact comparisons.
        ScriptedJournal().clear();
        Step();
        timers = Engine::GameObject::Create("Timers")->AddComponent<Vesk::Timer::TimerManager>();
        ASSERT_TRUE(timers->Load(nullptr).IsCompletedSuccessfully());
        definition = MakeDefinition("monetization");
        // The container and variable names matter: the save test builds a second variable under
        // the same two names to read the records back.
        gamesPlayed = MakeVariable<PersistentIntVariable>(definition, "GamesPlayed");
        data = MakeVariable<MonetizationDataVariable>(definition, "Monetization");
        removeAds = MakeVariable<PersistentBoolVariable>(definition, "HasRemoveAds");
        placements = Engine::MakeObject<AdPlacementsConfigData>();
    }
    void TearDown() override
    {
        ScriptedJournal().clear();
        DataContainerFixture::TearDown();
    }

    void LoadAds()
    {
        // The source's name starts its journal lines, as in "Net hides banner".
        auto source = Vesk::Adverts::Testing::MakeScriptedSource<ScriptedBanner, ScriptedInterstitial>("Net");
        ads = Engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        ads->m_Adverts = {source};
        ads->m_HasRemoveAdsVariable = removeAds;
        // A failed ASSERT in a helper leaves only the helper, so the calling test would still run
        // on.
        ASSERT_TRUE(ads->Load(nullptr).IsCompletedSuccessfully());
    }
    void StartPolicy(bool withConfig)
    {
        auto object = Engine::GameObject::Create("Monetization");
        // The object stays inactive while its fields are filled, so the policy starts, in the Step
        // after activation, with all of them in place.
        object->SetActive(false);
        policy = object->AddComponent<MonetizationManager>();
        if (withConfig)
        {
            policy->m_MonetizationRemoteConfigData = Engine::MakeObject<MonetizationConfigData>();
            // Without a config this pointer stays null and the policy falls back on its built-in
            // answers.
            policy->m_MonetizationRemoteConfigData->m_CooldownBetweenInterstitials = 30.0f;
        }
        policy->m_GamesPlayedVariable = gamesPlayed;
        policy->m_AdPlacementsRemoteConfig = placements;
        policy->m_Data = data;
        // The other two timer fields stay null in these tests.
        policy->m_InterstitialsCooldownTimer = MakeTimer("InterstitialsCooldown");
        // The lambda reads the fixture's draw at each call, so a test can change it after the
        // policy has started. The count shows whether a draw was made at all.
        policy->SetChanceDraw([this] {
            ++draws;
            return draw;
        });
        object->SetActive(true);
        Step();
    }
    Engine::Ptr<Vesk::Timer::BaseTimerController> MakeTimer(const std::string& id) const
    {
        auto timer = Engine::GameObject::Create(id)->AddComponent<Vesk::Timer::BaseTimerController>();
        timer->SetTimerID(id);
        return timer;
    }
    // The reference points into a vector, and the next AddPlacement may move the entries. Use it
    // at once, as the tests do, and do not keep it.
    AdPlacementsConfigDataEntry& AddPlacement(const std::string& id)
    {
        AdPlacementsConfigDataEntry entry;
        entry.m_PlacementID = id;
        placements->m_Entries.push_back(entry);
        return placements->m_Entries.back();
    }

    Engine::Ptr<Vesk::Timer::TimerManager> timers;
    Engine::Ptr<Vesk::Saving::DataContainers::DataContainerDefinition> definition;
    Engine::Ptr<PersistentIntVariable> gamesPlayed;
    Engine::Ptr<MonetizationDataVariable> data;
    Engine::Ptr<PersistentBoolVariable> removeAds;
    Engine::Ptr<AdPlacementsConfigData> placements;
    Engine::Ptr<AdsManager> ads;
    Engine::Ptr<MonetizationManager> policy;
    // A draw of 0 passes any chance of 0 or more, so tests that leave it alone are not subject to
    // luck.
    float draw = 0.0f;
    int draws = 0;
};

TEST_F(MonetizationTest, ThePlacementChancePassesADrawAtOrBelowItAndANegativeChanceSkipsTheDraw)
{
    struct Case
    {
        float chance;
        float draw;
        bool passes;
        int draws;
    };
    // Each row holds chance, draw, expected answer and expected number of draws. A draw equal to
    // the chance passes (0 against 0, 1 against 1), 0.001 against 0 fails, and -1 passes with no
    // draw made.
    const std::vector<Case> cases{{0.0f, 0.0f, true, 1},
                                  {0.0f, 0.001f, false, 1},
                                  {1.0f, 1.0f, true, 1},
                                  {0.5f, 0.75f, false, 1},
                                  {-1.0f, 1.0f, true, 0}};
    StartPolicy(true);
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // Entries added after the start still count, because the policy and the fixture share one
        // config object.
        AddPlacement("p" + std::to_string(i)).m_ChanceToShow = cases[i].chance;
        draw = cases[i].draw;
        draws = 0;
        EXPECT_EQ(policy->CanShowAdPlacement("p" + std::to_string(i)), cases[i].passes) << "case " << i;
        EXPECT_EQ(draws, cases[i].draws) << "case " << i;
    }
    // An id with no config entry is allowed, not refused.
    EXPECT_TRUE(policy->CanShowAdPlacement("unknown"));
}

TEST_F(MonetizationTest, AUseStreakBlocksAtItsLimitUntilResetAndALimitBelowOneNeverBlocks)
{
    AddPlacement("capped").m_MaxUseStreak = 2;
    AddPlacement("free").m_MaxUseStreak = 0;
    StartPolicy(true);
    std::vector<bool> capped;
    for (int use = 0; use < 3; ++use)
    {
        // The question comes before the use is recorded, so the three answers see 0, 1 and 2
        // earlier uses against a limit of 2: true, true, false.
        capped.push_back(policy->CanShowAdPlacement("capped"));
        policy->RecordAdPlacementUse("capped");
        policy->RecordAdPlacementUse("free");
    }
    EXPECT_EQ(capped, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(policy->CanShowAdPlacement("free"));
    // The streak returns to 0 while the limit stays 2, so the placement opens again.
    policy->Data()->ResetUseStreak("capped", 2);
    EXPECT_TRUE(policy->CanShowAdPlacement("capped"));
}

TEST_F(MonetizationTest, ATimeCooldownBlocksThroughItsLastSecondAndIsSavedAtTheEndOfTheFrame)
{
    AddPlacement("reward_screen").m_UsageCooldownInSeconds = 30;
    StartPolicy(true);
    policy->RecordAdPlacementUse("reward_screen");
    // The cooldown's end is inclusive: 30 seconds after the use it still blocks, and it lifts at
    // 31.
    clock().AdvanceSeconds(30.0);
    EXPECT_FALSE(policy->CanShowAdPlacement("reward_screen")) << "t + 30";
    clock().AdvanceSeconds(1.0);
    EXPECT_TRUE(policy->CanShowAdPlacement("reward_screen")) << "t + 31";

    // A cooldown started straight on the records is marked for saving like any other change.
    Step();
    const auto saved = data->GetValue();
    // The records must be clean here, or the dirty check below would pass without StartCooldown
    // having marked anything.
    ASSERT_FALSE(saved->IsDirty());
    saved->StartCooldown("reward_screen", 45, 0, 0);
    EXPECT_TRUE(saved->IsDirty());
    saved->ResetUseStreak("reward_screen", 3);
    Step();
    NextRun();
    // The new variable has the old container and variable names, so it reads what the Step above
    // saved. A length of 45 must come from the direct call, as the placement itself is set to 30.
    const auto reread = MakeVariable<MonetizationDataVariable>(MakeDefinition("monetization"), "Monetization");
    const auto& records = reread->GetValue()->AdPlacementsData();
    // This has to be an ASSERT, since at() throws when the id is missing.
    ASSERT_EQ(records.count("reward_screen"), 1u);
    EXPECT_EQ(records.at("reward_screen").CurrentCooldownLength(), 45);
    EXPECT_EQ(records.at("reward_screen").CurrentUseStreak(), 0);
    EXPECT_EQ(records.at("reward_screen").CurrentMaxUseStreak(), 3);
}

TEST_F(MonetizationTest, WithoutAConfigInterstitialsWaitForThreeGamesAndIgnoreTheCooldown)
{
    LoadAds();
    StartPolicy(false);
    policy->ForceStartInterestCooldown(60.0f);
    // The timer must really be running, or the final true would not show that the cooldown is
    // ignored.
    ASSERT_TRUE(policy->m_InterstitialsCooldownTimer->IsRunning());
    std::vector<bool> allowed;
    // Games 0 to 3 give four answers, and 3 is the first count that is allowed.
    for (int games = 0; games <= 3; ++games)
    {
        gamesPlayed->SetValue(games);
        allowed.push_back(policy->CanShowInterstitial(false));
    }
    EXPECT_EQ(allowed, (std::vector<bool>{false, false, false, true}));
    // The fallbacks differ by advert kind: with no config the banner is refused while a rewarded
    // advert is allowed.
    EXPECT_FALSE(policy->CanShowBanner());
    EXPECT_TRUE(policy->CanShowRewardedAd());
    EXPECT_EQ(policy->SkipItFreePackageAtGames(), 6);
}

TEST_F(MonetizationTest, AnAdvertServiceRegisteredAfterThePolicyStartsStillStartsTheInterstitialCooldown)
{
    // The order is the point of this test: the policy starts with no advert service and must
    // connect when one registers.
    StartPolicy(true);
    LoadAds();
    // The signal is sent by hand, standing for an interstitial that has just opened.
    ads->OnInterstitialVisibleChangeSignal().Dispatch(true);
    EXPECT_TRUE(policy->m_InterstitialsCooldownTimer->IsRunning());
    // The same running timer refuses the first call and is passed over by the second, whose
    // argument ignores cooldowns.
    EXPECT_FALSE(policy->CanShowInterstitial(false));
    EXPECT_TRUE(policy->CanShowInterstitial(true));

    Strings closed;
    // The cooldown has just refused an interstitial, so it is cancelled before one is requested.
    policy->CancelInterestCooldown();
    StepSeconds(1.0);
    ASSERT_TRUE(policy->ShowInterstitialIfPossible("level_end", [&closed] { closed.push_back("first"); }));
    // Visible turning false means the interstitial closed, which is what runs the stored callback.
    ads->OnInterstitialVisibleChangeSignal().Dispatch(false);
    EXPECT_EQ(closed, (Strings{"first"}));

    // A later request that fails still drops the callback of the one before it.
    ASSERT_TRUE(policy->ShowInterstitialIfPossible("level_end", [&closed] { closed.push_back("second"); }));
    // The scripted interstitial now refuses to start, so the third request returns false while the
    // second callback is still waiting.
    ads->m_Adverts[0]->GetComponent<ScriptedInterstitial>()->Starts = false;
    EXPECT_FALSE(policy->ShowInterstitialIfPossible("level_end", [&closed] { closed.push_back("third"); }));
    // This signal would run any callback still held. The list keeps its one entry, so neither
    // "second" nor "third" was kept.
    ads->OnInterstitialFailedToDisplaySignal().Dispatch(nullptr);
    EXPECT_EQ(closed, (Strings{"first"}));
}

TEST_F(MonetizationTest, BuyingTheRemovalTwiceRaisesOneEventWhichHidesTheBanner)
{
    LoadAds();
    StartPolicy(true);
    int removals = 0;
    const Vesk::Core::Events::EventHandler<AdsRemovedEvent> counter([&removals](AdsRemovedEvent&) { ++removals; });
    AGame::GlobalEventAggregator()->Register<AdsRemovedEvent>(counter, Vesk::Core::Events::HandlerPriority::Normal,
                                                              false);
    EXPECT_TRUE(policy->ShowBannerIfPossible(Vesk::Adverts::BannerPosition::Bottom));
    // Emptied after the banner is shown, so the comparison below sees only what the removal
    // causes.
    ScriptedJournal().clear();
    ads->SetHasRemoveAds(true);
    // The value is already true, so this call must raise no second event.
    ads->SetHasRemoveAds(true);
    EXPECT_EQ(removals, 1);
    EXPECT_TRUE(removeAds->GetValue());
    EXPECT_EQ(ScriptedJournal(), (Strings{"Net hides banner"}));
    EXPECT_FALSE(policy->CanShowAds());
    // The handler refers to the local count, so it is taken off before that variable goes out of
    // scope.
    AGame::GlobalEventAggregator()->Unregister<AdsRemovedEvent>(counter);
}

TEST_F(MonetizationTest, TheRemovalRequirementFollowsTheEventAndTheRetentionConditionIsNeverMet)
{
    LoadAds();
    HasRemoveAdsRequirement requirement;
    requirement.RegisterListeners();
    int changes = 0;
    requirement.StateChangedSignal().AddListener([&changes] { ++changes; });
    EXPECT_FALSE(requirement.Evaluate());
    ads->SetHasRemoveAds(true);
    EXPECT_TRUE(requirement.Evaluate());
    EXPECT_EQ(changes, 1);
    requirement.UnregisterListeners();
    // The flag goes back to false first, because setting true over true raises no event and would
    // prove nothing about the listener.
    ads->SetHasRemoveAds(false);
    ads->SetHasRemoveAds(true);
    EXPECT_EQ(changes, 1);

    using Rule = Vesk::Conditions::ComparisonActivationRule;
    // Six rules with three activation values give 18 cases, all false. No compared number could do
    // that, since EqualsTo and NotEqualsTo with one activation value cannot both fail, so the
    // condition is unmet whatever its rule.
    for (Rule rule : {Rule::GreaterOrEqualsTo, Rule::GreaterThan, Rule::EqualsTo, Rule::LessOrEqualsTo, Rule::LessThan,
                      Rule::NotEqualsTo})
        for (int32_t activation : {-1, 0, 1})
        {
            ReachedRetentionCondition condition;
            condition.SetActivationRule(rule);
            condition.SetActivationValue(activation);
            EXPECT_FALSE(condition.Evaluate()) << static_cast<int>(rule) << " " << activation;
        }
}

TEST_F(MonetizationTest, TheTimeConditionsReadTheirStartsOnlyWhileThePolicyIsThere)
{
    SecondsFromSessionStartCondition session;
    session.SetActivationRule(Vesk::Conditions::ComparisonActivationRule::GreaterOrEqualsTo);
    // Zero seconds would satisfy "at least 0", so a false answer shows that a missing policy fails
    // the condition and is not read as 0.
    session.SetActivationValue(0);
    EXPECT_FALSE(session.Evaluate()) << "no policy";
    StartPolicy(true);
    clock().AdvanceSeconds(90.0);
    // The test does not record a session start itself, so the 90 shows that starting the policy
    // does.
    EXPECT_EQ(policy->GetSecondsFromSessionStart(), 90);
    EXPECT_EQ(policy->GetSecondsFromStartOfCurrentMatch(), 0) << "no match recorded";
    // The limit equals the elapsed time, and 90 against 90 meets GreaterOrEqualsTo.
    session.SetActivationValue(90);
    EXPECT_TRUE(session.Evaluate());
}

TEST_F(MonetizationTest, AuthoredPlacementConditionsAreReadInPlaceSoReleasingTheConfigResetsThem)
{
    Engine::RebootRegistry reboots;
    // The "$type" names in the JSON below can be resolved only once the types are registered.
    RegisterMetaModule(Engine::TypeRegistry::Global(), reboots);
    Engine::AssetDatabase database("unused");
    Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "Placements.json", placements);
    // Each entry sets a different one of the two conditions, so the checks cover both fields and
    // both positions in the list.
    placements->ReadFields(Engine::ParseJson(R"({"_Entries": [
        {"_PlacementID": "first", "_UnlockCondition": {"$type": "Cogfront.Entities.Monetization.NumberOfSessionsCondition"}},
        {"_PlacementID": "second", "_ShowCondition": {"$type": "Cogfront.Entities.Monetization.NumberOfSessionsCondition"}}]})"),
                           context);
    ASSERT_FALSE(context.HasErrors());
    // The size is asserted before the entries are indexed.
    ASSERT_EQ(placements->m_Entries.size(), 2u);
    EXPECT_NE(placements->m_Entries[0].m_UnlockCondition, nullptr);
    EXPECT_NE(placements->m_Entries[1].m_ShowCondition, nullptr);
    placements->ReleaseReferences();
    for (const auto& entry : placements->m_Entries)
    {
        EXPECT_EQ(entry.m_UnlockCondition, nullptr) << entry.m_PlacementID;
        EXPECT_EQ(entry.m_ShowCondition, nullptr) << entry.m_PlacementID;
    }
}

} // namespace
} // namespace Cogfront::MonetizationTests
