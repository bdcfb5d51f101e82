/*
 * Lets tests run a season with a battle pass against recording doubles instead of real point
 * sources and reward claiming. SetUp lists the pass definitions, registers the claimer as a
 * service and subscribes to the claim events; a test then passes PassTemplate to StartSeason and
 * works with the module it returns. Points enter when the test fires the listener's signal, and
 * rewards come out at the claimer, which keeps what it was asked for and what it granted.
 * InstallPassData is an optional extra step, and TearDown undoes it when it was used.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/events/IGlobalEventAggregator.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "data/globaldata/GlobalData.h"
#include "data/globaldata/GlobalDataRecord.h"
#include "data/values/UType.h"
#include "liveops/seasons/BattlePassGlobalData.h"
#include "liveops/seasons/BattlePassSeasonModule.h"
#include "liveops/testing/SeasonTestSupport.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/core/ClaimResultContext.h"
#include "rewards/core/IMultiRewardInstance.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/generators/CurrencyRewardPreset.h"

namespace Vesk::Seasonality::Testing
{

/// A points source whose signal the test fires.
class TestPointsListener final : public ABattlePassPointsListener
{
public:
    // Hands out the one shared signal, so firing Earned from a test reaches whoever subscribed to
    // it through this list.
    void RegisterSignals(PointSignals& signals) override { signals.push_back(Earned); }
    void UnregisterSignals() override {}
    Engine::Ptr<PointSignal> Earned = std::make_shared<PointSignal>();
};

/// A reward of one named token: not a currency, so flattening keeps each instance.
class TokenRewardInstance final : public Rewards::ARewardInstance
{
public:
    explicit TokenRewardInstance(std::string name = {}) : Name(std::move(name)) {}
    Engine::Ptr<Rewards::Interface::IRewardInstance> GetCopy(bool deepCopy) const override
    {
        static_cast<void>(deepCopy);
        auto copy = Engine::MakeObject<TokenRewardInstance>(Name);
        // The constructor takes the name but not the claimed flag; a copy without the flag would
        // be granted again by the claimer below.
        copy->SetIsClaimed(IsClaimed());
        return copy;
    }
    std::string Name;
};

/// Makes one token reward instance.
class TokenRewardPreset final : public Rewards::Generators::ARewardPreset
{
public:
    explicit TokenRewardPreset(std::string name = {}) : Name(std::move(name)) {}
    // Succeeds without conditions and makes a new instance per call, so claiming one generated
    // reward doesn't mark the next one.
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) override
    {
        static_cast<void>(simplify);
        static_cast<void>(context);
        reward = Engine::MakeObject<TokenRewardInstance>(Name);
        return true;
    }
    std::string Name;
};

/// The global reward claimer double: records what it is asked to claim, marks granted rewards claimed (a
/// non-currency reward already claimed is refused, as a real claimer would skip it), and refuses when told.
class RecordingRewardClaimer final : public Engine::Object, public Rewards::Interface::IGlobalRewardClaimer
{
public:
    bool CanBeFullyClaimed(const Engine::Ptr<Rewards::Interface::IRewardInstance>& reward) override
    {
        // Checks for null and nothing else: a reward can pass here and still be turned down by
        // TryClaim.
        return reward != nullptr;
    }
    // Refuses when Refuse is set, on null, or when a token anywhere inside the reward is already
    // claimed. One such token turns down the whole reward, gold included, while gold that is
    // already claimed is no ground for refusal.
    bool TryClaim(const Engine::Ptr<Rewards::Interface::IRewardInstance>& reward,
                  const Engine::Ptr<Rewards::Interface::IClaimMetaData>& claimMetaData, bool requireClaimAll) override
    {
        static_cast<void>(claimMetaData);
        static_cast<void>(requireClaimAll);
        // Recorded before the checks, so refused and null requests show up in Asked as well.
        Asked.push_back(reward);
        if (Refuse || !reward || HoldsClaimedToken(reward))
            return false;
        MarkClaimed(reward);
        Granted.push_back(reward);
        return true;
    }
    // Goes through TryClaim, so silent claims land in the same two lists and obey Refuse. The
    // result context is null even on success.
    bool TryClaimSilently(const Engine::Ptr<Rewards::Interface::IRewardInstance>& reward,
                          Engine::Ptr<Rewards::ClaimResultContext>& claimResultContext, bool requireClaimAll) override
    {
        claimResultContext = nullptr;
        return TryClaim(reward, nullptr, requireClaimAll);
    }
    void PerformVisualClaim(const Engine::Ptr<Rewards::ClaimResultContext>&,
                            const Rewards::VisualSourcePosition&) override
    {
    }
    void OpenClaimWindow(const Engine::Ptr<Rewards::Interface::IClaimWindowContext>&) override {}

    /// The leaves of a granted reward: "gold:N" for gold amounts, the token names.
    static std::vector<std::string> Leaves(const Engine::Ptr<Rewards::Interface::IRewardInstance>& reward)
    {
        // Leaves come in depth-first order: a multi reward of 10 gold and a token named "cup"
        // gives "gold:10", "cup". Null gives an empty list, and leaves of other kinds are left
        // out.
        std::vector<std::string> leaves;
        AddLeaves(reward, leaves);
        return leaves;
    }

    bool Refuse = false;
    std::vector<Engine::Ptr<Rewards::Interface::IRewardInstance>> Asked;
    std::vector<Engine::Ptr<Rewards::Interface::IRewardInstance>> Granted;

private:
    // Walks nested multi rewards and calls visit on the non-null leaves. A multi reward itself
    // isn't visited, and one without children adds nothing.
    template <class Visit>
    static void ForEachLeaf(const Engine::Ptr<Rewards::Interface::IRewardInstance>& reward, const Visit& visit)
    {
        if (const auto multi = std::dynamic_pointer_cast<Rewards::Interface::IMultiRewardInstance>(reward))
        {
            if (multi->Rewards())
                for (const auto& child : *multi->Rewards())
                    ForEachLeaf(child, visit);
            return;
        }
        if (reward)
            visit(reward);
    }
    static bool HoldsClaimedToken(const Engine::Ptr<Rewards::Interface::IRewardInstance>& reward)
    {
        bool claimed = false;
        ForEachLeaf(reward, [&claimed](const auto& leaf) {
            claimed = claimed || (std::dynamic_pointer_cast<TokenRewardInstance>(leaf) && leaf->IsClaimed());
        });
        return claimed;
    }
    static void MarkClaimed(const Engine::Ptr<Rewards::Interface::IRewardInstance>& reward)
    {
        // The outer reward is marked separately because ForEachLeaf doesn't hand a multi reward to
        // its visitor. TryClaim has already ruled out null.
        reward->SetIsClaimed(true);
        ForEachLeaf(reward, [](const auto& leaf) { leaf->SetIsClaimed(true); });
    }
    static void AddLeaves(const Engine::Ptr<Rewards::Interface::IRewardInstance>& reward,
                          std::vector<std::string>& leaves)
    {
        ForEachLeaf(reward, [&leaves](const auto& leaf) {
            if (const auto gold = std::dynamic_pointer_cast<Rewards::CurrencyRewards::CurrencyIntRewardInstance>(leaf))
                leaves.push_back("gold:" + std::to_string(gold->Value()));
            else if (const auto token = std::dynamic_pointer_cast<TokenRewardInstance>(leaf))
                leaves.push_back(token->Name);
        });
    }
};

/// Seasons with one battle pass "pass" in the season "Summer" (2024-01-01, ten days): tiers of 100, 150 and 200
/// points and a bank of 3 tiers of 500; a free track (index 0) and a premium one (index 1), tier t paying
/// 10 (t + 1) and 100 (t + 1) gold, and a token as the bank's bonus. Red dots in global data, a recording
/// reward claimer and the claim events.
class BattlePassFixture : public SeasonFixture
{
protected:
    void SetUp() override
    {
        SeasonFixture::SetUp();
        // Replaces the source that the base SetUp installed without extra translators. It has to
        // follow the base call, which creates the season translators listed alongside these two.
        UseTranslators({tracks, templates});
        gold->SetSaveID("gold");
        battlePassTemplate->SetSaveID("summer_pass");
        // The three steps add up to 100 + 150 + 200 = 450 points; the bank below adds 3 x 500 =
        // 1500.
        battlePassTemplate->SetRequiredTrackTierPoints({100, 150, 200});
        battlePassTemplate->SetBonusBank(true, 3, 500);
        battlePassTemplate->SetPointsListeners({listener});
        templates->AddDefinition(battlePassTemplate);
        free = AddTrack("free", 0, true);
        premium = AddTrack("premium", 1, false);
        passID = AddModuleID("pass");
        claimer = Engine::MakeObject<RecordingRewardClaimer>();
        Core::GlobalManager::AGame::RegisterService<Rewards::Interface::IGlobalRewardClaimer>(claimer);
        auto& events = *Core::GlobalManager::AGame::GlobalEventAggregator();
        events.Register(Core::Events::EventHandler<BattlePassRewardClaimedEvent>(
            [this](BattlePassRewardClaimedEvent& claimed) { claimEvents.push_back(claimed); }));
        events.Register(Core::Events::EventHandler<BattlePassBonusBankClaimedEvent>(
            [this](BattlePassBonusBankClaimedEvent& claimed) { bankEvents.push_back(claimed); }));
        events.Register(Core::Events::EventHandler<BattlePassTierSkippedEvent>(
            [this](BattlePassTierSkippedEvent& skipped) { skipEvents.push_back(skipped); }));
    }
    void TearDown() override
    {
        // A database exists only after InstallPassData. The shared Addressables and GlobalData
        // state is reset while the database object is still alive, since Addressables was given
        // its raw pointer.
        if (database)
        {
            database->Clear();
            Engine::Addressables::ResetForTests();
            Data::GlobalData::ResetForTests();
        }
        SeasonFixture::TearDown();
    }

    Engine::Ptr<BattlePassTrackDefinition> AddTrack(const std::string& id, int32_t index, bool unlockedByDefault)
    {
        auto track = Engine::MakeObject<BattlePassTrackDefinition>();
        track->SetSaveID(id);
        track->SetIndex(index);
        track->SetUnlockedByDefault(unlockedByDefault);
        tracks->AddDefinition(track);
        return track;
    }
    /// A track record paying `goldPerTier` x (t + 1) gold at tier t over `tiers` tiers, and a token bonus.
    Engine::Ptr<BattlePassTrackRecord> Record(const Engine::Ptr<BattlePassTrackDefinition>& track, int32_t goldPerTier,
                                              int32_t tiers = 4) const
    {
        // By default there are four reward tiers, numbered 0 to 3, against the three point steps
        // set in SetUp.
        auto record = std::make_shared<BattlePassTrackRecord>();
        record->SetTrackDefinition(track);
        std::vector<Engine::Ptr<TierRecord>> rewards;
        for (int32_t tier = 0; tier < tiers; ++tier)
        {
            auto preset = Engine::MakeObject<Rewards::Generators::CurrencyRewardPreset>();
            preset->SetCurrency(gold);
            // With goldPerTier 10 the tiers pay 10, 20, 30 and 40; with 100 they pay 100, 200, 300
            // and 400. Without the + 1, tier 0 would pay nothing.
            preset->SetIntAmount(goldPerTier * (tier + 1));
            rewards.push_back(Engine::MakeObject<TierRecord>(preset));
        }
        record->SetRewardTiers(std::move(rewards));
        record->SetBonusBankReward(Engine::MakeObject<TokenRewardPreset>(track->UniqueID() + " bonus"));
        return record;
    }
    /// The pass template with both tracks.
    Engine::Ptr<BattlePassSeasonModule> PassTemplate(BattlePassClaimMode mode = BattlePassClaimMode::Single)
    {
        auto pass = Engine::MakeObject<BattlePassSeasonModule>();
        pass->SetID(passID);
        pass->SetTemplate(battlePassTemplate);
        pass->SetTracks({Record(free, 10), Record(premium, 100)});
        pass->SetDefaultClaimMode(mode);
        return pass;
    }
    /// The summer season with the modules, the manager started and the season's pass.
    Engine::Ptr<BattlePassSeasonModule> StartSeason(std::vector<Engine::Ptr<ASeasonModule>> modules)
    {
        // The season runs from 2024-01-01 to 2024-01-11 00:00 UTC, and the base SetUp puts the
        // clock at its first moment. The definition is added before StartManager because that call
        // loads the manager straight away.
        AddDefinition("summer", {UniquePreset("Summer", Utc(2024, 1, 1), Days(10))}, std::move(modules));
        StartManager();
        return ActivePass();
    }
    Engine::Ptr<BattlePassSeasonModule> ActivePass() const
    {
        // Stays null when the lookup finds no active module under passID, so a test should expect
        // null outside the season. The manager must have been started.
        Engine::Ptr<BattlePassSeasonModule> pass;
        manager->TryGetActiveUniqueModule<BattlePassSeasonModule>(passID.get(), pass);
        return pass;
    }

    /// Global data holding pass data for "pass" with both red dots.
    void InstallPassData()
    {
        database = std::make_unique<Engine::AssetDatabase>(dataFolder() / "content");
        std::filesystem::create_directories(dataFolder() / "content");
        Engine::Addressables::SetDatabase(database.get());
        Data::GlobalData::ResetForTests();
        // The temporary stream closes at the end of this statement, which puts the file on disk
        // before LoadAll runs. The JSON registers a single entry, typed with the name that the
        // type registry gives BattlePassGlobalData.
        std::ofstream(dataFolder() / "content" / "GlobalData.json")
            << R"({"$type": "Vesk.Data.GlobalData", "_RegisteredScriptableObjects": [{"_Type": {"_ClassRef": ")" +
                   DataStructures::UType::GetClassRef(typeid(BattlePassGlobalData), Engine::TypeRegistry::Global()) +
                   R"("}, "_BaseTypes": [], "_AssetReference": ""}]})";
        database->LoadAll();
        auto passData = Engine::MakeObject<BattlePassGlobalData>();
        PassData entry;
        entry.SeasonModuleID = passID;
        entry.NewSeasonNotification = newSeasonDot;
        entry.NewRewardNotificationHolder = rewardDot;
        passData->SetPassData({entry});
        // front() is the one entry registered in the JSON above. The override supplies data built
        // in memory, so it can refer to the fixture's own red dots, which a test can watch.
        Data::GlobalData::Instance()->RegisteredScriptableObjects().front()->SetRuntimeOverride(passData);
    }

    // Made together with the fixture object, because SetUp already passes both translators to
    // UseTranslators.
    Engine::Ptr<BattlePassTrackDefinitionTranslator> tracks = Engine::MakeObject<BattlePassTrackDefinitionTranslator>();
    Engine::Ptr<BattlePassSeasonTemplateTranslator> templates =
        Engine::MakeObject<BattlePassSeasonTemplateTranslator>();
    Engine::Ptr<CurrencySystem::CurrencyDefinitionInt> gold =
        Engine::MakeObject<CurrencySystem::CurrencyDefinitionInt>();
    Engine::Ptr<BattlePassSeasonTemplate> battlePassTemplate = Engine::MakeObject<BattlePassSeasonTemplate>();
    Engine::Ptr<TestPointsListener> listener = Engine::MakeObject<TestPointsListener>();
    Engine::Ptr<BattlePassTrackDefinition> free;
    Engine::Ptr<BattlePassTrackDefinition> premium;
    // Null until SetUp, since AddModuleID needs the translator that the base SetUp creates.
    Engine::Ptr<SeasonModuleID> passID;
    Engine::Ptr<RecordingRewardClaimer> claimer;
    Engine::Ptr<NotificationIcons::GlobalNotificationHolder> newSeasonDot =
        Engine::MakeObject<NotificationIcons::GlobalNotificationHolder>();
    Engine::Ptr<NotificationIcons::GlobalNotificationHolder> rewardDot =
        Engine::MakeObject<NotificationIcons::GlobalNotificationHolder>();
    std::unique_ptr<Engine::AssetDatabase> database;
    std::vector<BattlePassRewardClaimedEvent> claimEvents;
    std::vector<BattlePassBonusBankClaimedEvent> bankEvents;
    std::vector<BattlePassTierSkippedEvent> skipEvents;
};

} // namespace Vesk::Seasonality::Testing
