/*
 * Drives the game's reward claimer through its fly-in, silent and window paths and checks what is
 * granted, signalled and shown, and in which order. A fixture supplies a loaded claimer with 100
 * coins and 5 gems, and the listener added in SetUp turns each claim signal into a line of text.
 * The balance (Balance) and the displayed value (Shown) are compared separately, because a window
 * claim moves the first at once and the second when the window closes. Later tests create claimers
 * of their own and keep them out of the global manager, so the fixture's one stays registered.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/testing/ClaimingTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Cogfront::GlobalRewardClaimerTests
{
namespace
{

using Testing::Describe;
using Vesk::Rewards::Testing::MakeMulti;
using Vesk::Rewards::Testing::Named;

// What each claim signalled: the reward, the result, and whether it came with a context.
class GlobalRewardClaimerTest : public Testing::ClaimingFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it provides the claimer that the listener is added
        // to.
        ClaimingFixture::SetUp();
        claimer->RewardClaimedSignal().AddListener(
            [this](const RewardPtr& reward, bool result,
                   const Engine::Ptr<Vesk::Rewards::ClaimResultContext>& context) {
                // Describe puts a star after every reward that has been granted, so a whole claim
                // reads "[10 coins*, badge*]* granted" and a partial one "[30 coins*, relic,
                // badge*] failed". The suffix for a missing context is absent from all expected
                // lines, so those also prove that a context came along.
                signals.push_back(Describe(reward) + (result ? " granted" : " failed") +
                                  (context ? "" : " without context"));
            });
    }

    // Lines gather in signal order over the whole test unless the test clears them.
    std::vector<std::string> signals;
};

TEST_F(GlobalRewardClaimerTest, AFlyInClaimGrantsAndShowsAtOnceFromItsSourceOrTheScreenCentre)
{
    // Both service types must lead to the same object.
    EXPECT_EQ(Vesk::Core::GlobalManager::AGame::Service<Vesk::Rewards::Interface::IGlobalRewardClaimer>(), claimer);
    EXPECT_EQ(Vesk::Core::GlobalManager::AGame::Service<GlobalRewardClaimer>(), claimer);
    const auto source = Engine::GameObject::Create("Kill", services->transform())->transform();
    struct Case
    {
        Engine::Ptr<Vesk::Rewards::Interface::IClaimMetaData> metaData;
        std::string shownAt;
    };
    // Each row is one way to give a source, or none. Null meta data, default meta data and three
    // empty optionals all fall back to the screen centre at 540,960, while a transform is reported
    // by its object name and a screen point by its coordinates.
    const std::vector<Case> cases = {
        {nullptr, "screen 540,960"},
        {Engine::MakeObject<ClaimMetaData>(), "screen 540,960"},
        {Engine::MakeObject<ClaimMetaData>(source), "Kill"},
        {Engine::MakeObject<ClaimMetaData>(12.0f, 34.0f, 0.0f), "screen 12,34"},
        {Engine::MakeObject<ClaimMetaData>(std::nullopt, nullptr, std::nullopt), "screen 540,960"},
    };
    // Mirrors the starting balance and grows by 10 per case, so the five cases end at 150.
    int32_t granted = 100;
    for (const auto& [metaData, shownAt] : cases)
    {
        // Emptied per case, since the comparisons below expect exactly one entry from the current
        // claim.
        spots->Spots->clear();
        signals.clear();
        const auto reward = MakeMulti({Coins(10), Named("badge")});
        EXPECT_TRUE(claimer->TryClaim(reward, metaData, true)) << shownAt;
        granted += 10;
        EXPECT_EQ(Balance(coins), granted);
        EXPECT_EQ(Shown(coins), granted) << "the display value follows at once";
        // Only the badge leaves an entry here; the coins are checked through their displayed value
        // instead.
        EXPECT_EQ(*spots->Spots, std::vector<std::string>{"badge at " + shownAt});
        EXPECT_EQ(signals, std::vector<std::string>{"[10 coins*, badge*]* granted"});
        EXPECT_EQ(OpenWindow(), "none");
    }
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

TEST_F(GlobalRewardClaimerTest, ARewardThatCannotBeClaimedWholeIsRefusedWithNothingGranted)
{
    // Makes the named relic impossible to claim, while coins and other named rewards still can be.
    spots->Refused = {"relic"};
    // Builds a new reward for every call, so no attempt sees the state left by an earlier one.
    const auto refused = [&] { return MakeMulti({Coins(30), Named("relic")}); };
    const std::string error = "[GlobalClaimer] Unable to claim entire reward!";

    EXPECT_FALSE(claimer->CanBeFullyClaimed(refused()));
    EXPECT_FALSE(claimer->TryClaim(refused(), nullptr, true));
    // Starts out non-null so that the null check below proves the refused call overwrote it.
    Engine::Ptr<Vesk::Rewards::ClaimResultContext> context = Engine::MakeObject<Vesk::Rewards::ClaimResultContext>();
    EXPECT_FALSE(claimer->TryClaimSilently(refused(), context, true));
    EXPECT_EQ(context, nullptr);
    // One error from TryClaim and one from TryClaimSilently; asking CanBeFullyClaimed logs
    // nothing.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, error), 2);
    EXPECT_EQ(Balance(coins), 100);
    EXPECT_TRUE(signals.empty());

    // The window path queues its window all the same, without a context.
    EXPECT_FALSE(claimer->TryClaim(refused(), Engine::MakeObject<ClaimMetaData>(ClaimWindowBehavior::ShowBoth), true));
    // The window is only queued by the claim, so a few frames must pass before the sequencer has
    // opened it.
    Step(3);
    EXPECT_EQ(OpenWindow(), "Claim");
    ASSERT_NE(OpenContext(), nullptr);
    EXPECT_EQ(OpenContext()->ClaimContext, nullptr);
    EXPECT_EQ(Balance(coins), 100);
    CloseOpenWindow();

    // Without claim-all what can be granted is granted and shown.
    EXPECT_FALSE(claimer->TryClaim(MakeMulti({Coins(30), Named("relic"), Named("badge")}), nullptr, false));
    // 100 + 30: the relic fails, yet the coins before it and the badge after it are still granted.
    EXPECT_EQ(Balance(coins), 130);
    EXPECT_EQ(Shown(coins), 130);
    EXPECT_EQ(*spots->Spots, std::vector<std::string>{"badge at screen 540,960"});
    // The single entry also shows that none of the refused claims above signalled, the window one
    // included.
    EXPECT_EQ(signals, std::vector<std::string>{"[30 coins*, relic, badge*] failed"});
    // The third error came from the refused window claim; a partial grant without claim-all adds
    // none.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, error), 3);
}

// Three window claims are made back to back to show that granting and signalling happen straight
// away, while the windows open one at a time in claim order and each releases only its own amounts
// to the display.
TEST_F(GlobalRewardClaimerTest, WindowClaimsGrantAtOnceAndShowOneWindowAfterTheOther)
{
    const auto first = MakeMulti({Coins(20), Gems(2)});
    EXPECT_TRUE(claimer->TryClaim(first, Engine::MakeObject<ClaimMetaData>(ClaimWindowBehavior::ShowOnlyPopup), true));
    EXPECT_TRUE(claimer->TryClaim(Coins(5), Engine::MakeObject<ClaimMetaData>(ClaimWindowBehavior::ShowBoth), true));
    EXPECT_TRUE(claimer->TryClaim(
        Gems(1), Engine::MakeObject<ClaimMetaData>(ClaimWindowBehavior::ShowSimpleClaimSummary), true));
    // 100 + 20 + 5 coins, and below 5 + 2 + 1 gems.
    EXPECT_EQ(Balance(coins), 125) << "granted before any window opens";
    EXPECT_EQ(Balance(gems), 8);
    EXPECT_EQ(signals,
              (std::vector<std::string>{"[20 coins*, 2 gems*]* granted", "5 coins* granted", "1 gems* granted"}));

    Step(3);
    EXPECT_EQ(OpenWindow(), "Claim");
    ASSERT_NE(OpenContext(), nullptr);
    EXPECT_EQ(OpenContext()->Reward(), first);
    EXPECT_EQ(OpenContext()->TypedMetaData()->ClaimWindowBehavior(), ClaimWindowBehavior::ShowOnlyPopup);
    // The untyped and the typed accessor must give the same object.
    EXPECT_EQ(OpenContext()->MetaData(), OpenContext()->TypedMetaData());
    Step(10);
    EXPECT_EQ(OpenWindow(), "Claim") << "the second waits while the first is open";
    // The balance is already 125 here, but the display has not moved.
    EXPECT_EQ(Shown(coins), 100) << "shown only when the window closes";
    EXPECT_EQ(Shown(gems), 5);

    CloseOpenWindow();
    // Closing the first window shows only its own 20 coins and 2 gems; the 5 coins of the second
    // wait for that window to close. The next window is open right after the close, with no
    // further step.
    EXPECT_EQ(Shown(coins), 120);
    EXPECT_EQ(Shown(gems), 7);
    EXPECT_EQ(OpenWindow(), "Claim");
    EXPECT_EQ(Describe(OpenContext()->Reward()), "5 coins*");
    CloseOpenWindow();
    EXPECT_EQ(Shown(coins), 125);
    // The third claim asked for the simple summary, which has a window of its own.
    EXPECT_EQ(OpenWindow(), "Overlay");
    CloseOpenWindow();
    EXPECT_EQ(Shown(gems), 8);
    EXPECT_EQ(OpenWindow(), "none");
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

// A table of constructors and setters against two answers: whether the meta data asks for a
// window, and which behaviour it reports when none was named.
TEST_F(GlobalRewardClaimerTest, MetaDataOpensTheWindowWhenItNamesAWindowBehaviourOrAChestVisual)
{
    const auto visual = Engine::MakeObject<ChestVisualDefinition>();
    struct Case
    {
        std::string name;
        Engine::Ptr<ClaimMetaData> metaData;
        bool openWindow;
        ClaimWindowBehavior behavior;
    };
    const auto withVisual = Engine::MakeObject<ClaimMetaData>();
    withVisual->SetChestVisual(visual);
    const auto withBehavior = Engine::MakeObject<ClaimMetaData>(12.0f, 0.0f, 0.0f);
    withBehavior->SetClaimWindowBehavior(ClaimWindowBehavior::ShowOnlyPopup);
    // The unnamed behaviour depends on the constructor: the three-optional form reports ShowBoth,
    // the others ShowOnlySummary. A reported behaviour alone therefore does not mean a window
    // opens; "none" reports ShowOnlySummary and still answers false.
    const std::vector<Case> cases = {
        {"none", Engine::MakeObject<ClaimMetaData>(), false, ClaimWindowBehavior::ShowOnlySummary},
        {"visual", Engine::MakeObject<ClaimMetaData>(visual), true, ClaimWindowBehavior::ShowOnlySummary},
        {"optional, nothing", Engine::MakeObject<ClaimMetaData>(std::nullopt, nullptr, std::nullopt), false,
         ClaimWindowBehavior::ShowBoth},
        {"optional, visual", Engine::MakeObject<ClaimMetaData>(std::nullopt, visual, std::nullopt), true,
         ClaimWindowBehavior::ShowBoth},
        {"optional, behaviour",
         Engine::MakeObject<ClaimMetaData>(std::nullopt, nullptr, ClaimWindowBehavior::ShowOnlyPopup), true,
         ClaimWindowBehavior::ShowOnlyPopup},
        {"visual set", withVisual, true, ClaimWindowBehavior::ShowOnlySummary},
        {"behaviour set", withBehavior, true, ClaimWindowBehavior::ShowOnlyPopup},
    };
    for (const auto& [name, metaData, openWindow, behavior] : cases)
    {
        EXPECT_EQ(metaData->OpenWindow(), openWindow) << name;
        EXPECT_EQ(metaData->ClaimWindowBehavior(), behavior) << name;
    }

    // Both are set only to show that GetCopy leaves them behind: the copy keeps the behaviour and
    // source position but has no ad skip override and no callback.
    withBehavior->SetAdSkipOverride(AdSkipOverride::Video);
    withBehavior->SetCallbackOnClaimWindowOpened([] {});
    const auto copy = withBehavior->GetCopy();
    EXPECT_TRUE(copy->OpenWindow());
    EXPECT_EQ(copy->ClaimWindowBehavior(), ClaimWindowBehavior::ShowOnlyPopup);
    EXPECT_EQ(copy->SourcePosition().SourceScreenPosition(), withBehavior->SourcePosition().SourceScreenPosition());
    EXPECT_EQ(copy->AdSkipOverride(), AdSkipOverride::NoOverride);
    EXPECT_FALSE(copy->CallbackOnClaimWindowOpened());
}

// Notes its initialization in a shared journal, or throws there.
class JournalClaimer : public Vesk::Rewards::Testing::NamedRewardClaimer
{
public:
    JournalClaimer(std::string name, std::vector<std::string>& journal, bool throws = false)
        : Name(std::move(name)), Journal(journal), Throws(throws)
    {
    }
    std::string Name;
    // Held by reference, so the journal must outlive the claimer; sharing one vector is what makes
    // the order across claimers visible.
    std::vector<std::string>& Journal;
    bool Throws;
    void Initialize() override
    {
        // Throws before the entry is written, so a failing claimer leaves no trace in the journal.
        if (Throws)
            throw Engine::InvalidOperationException(Name + " cannot start");
        Journal.push_back(Name);
    }
};

TEST_F(GlobalRewardClaimerTest, AuthoredClaimersAreReadIntoTheKeptListSoReleasingTheirAssetResetsIt)
{
    const auto service =
        Engine::GameObject::Create("Authored", services->transform())->AddComponent<GlobalRewardClaimer>();
    service->SetRegInGlobalManager(false);
    // Taken before the fields are read, so the comparison below can tell filling the list from
    // replacing it.
    const auto list = service->m_Claimers;
    Engine::AssetDatabase database(std::filesystem::temp_directory_path());
    const auto asset = Engine::MakeObject<Engine::ScriptableObject>();
    Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "Claimer.json", asset);
    service->ReadFields(Engine::ParseJson(R"({"_Claimers": [
        {"$type": "Vesk.Rewards.CurrencyRewards.GlobalWalletRewardClaimer"}]})"),
                        context);
    // A failed read would make the checks on the list meaningless, so the test stops here.
    ASSERT_FALSE(context.HasErrors());
    ASSERT_EQ(service->m_Claimers, list) << "the list the claimers are kept in";
    ASSERT_EQ(list->size(), 1u);
    // Releasing the asset empties the very list the service holds, which works only because
    // reading filled that object in place.
    asset->ReleaseReferences();
    EXPECT_TRUE(list->empty());
}

TEST_F(GlobalRewardClaimerTest, LoadingStartsTheClaimersInOrderAndAThrowEndsIt)
{
    std::vector<std::string> journal;
    // Loads a separate claimer with the given list and returns the finished task, so the caller
    // can check success or failure.
    const auto load = [&](Vesk::Rewards::RewardClaimerList claimers) {
        const auto service =
            Engine::GameObject::Create("Other", services->transform())->AddComponent<GlobalRewardClaimer>();
        service->SetRegInGlobalManager(false); // the fixture's claimer stays the registered one
        *service->m_Claimers = std::move(claimers);
        // The assignment above moved the entries into the existing list, so this is still the
        // object the service created.
        const auto list = service->m_Claimers;
        auto task = service->Load(nullptr);
        EXPECT_TRUE(task.IsCompleted());
        // A load that threw has built no multi claimer, so null is accepted; if one exists it must
        // use the same list object and not a copy.
        EXPECT_TRUE(!service->MultiRewardSilentClaimer() ||
                    service->MultiRewardSilentClaimer()->RewardClaimers() == list)
            << "the same list object";
        return task;
    };
    // The null entry between the two claimers must be passed over without ending the load.
    EXPECT_TRUE(load({Engine::MakeObject<JournalClaimer>("first", journal), nullptr,
                      Engine::MakeObject<JournalClaimer>("second", journal)})
                    .IsCompletedSuccessfully());
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    bool needsCurrencies = false;
    for (const std::type_index& dependency : claimer->GetDependencies())
        needsCurrencies |= dependency == typeid(Vesk::CurrencySystem::ICurrencyManager);
    EXPECT_TRUE(needsCurrencies) << "loads after the currency manager";

    journal.clear();
    auto failed = load({Engine::MakeObject<JournalClaimer>("broken", journal, true),
                        Engine::MakeObject<JournalClaimer>("after", journal)});
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(failed.GetException()), Engine::InvalidOperationException);
    // "broken" threw before writing its name, and "after" was never reached.
    EXPECT_TRUE(journal.empty());
}

} // namespace
} // namespace Cogfront::GlobalRewardClaimerTests
