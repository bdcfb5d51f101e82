/*
 * Checks the wallet claimers on a hand-built wallet by watching pocket values, display values,
 * context parts and silent-claim events. A silent claim credits the pocket at once and leaves an
 * update entry, which is played later through the handlers registered on the pockets.
 * FlyInRecorder acts as such a handler and keeps each change until LandAll applies it. The tests
 * that play updates claim first, then call RecordFlyIns, then play, then look at the recorded
 * flights.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "currency/model/BaseWalletData.h"
#include "currency/model/CurrencyDefinitionDouble.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/model/Wallet.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "rewards/core/ClaimResultContext.h"
#include "rewards/core/MultiRewardClaimer.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"
#include "rewards/currency/CustomWalletRewardClaimer.h"
#include "rewards/currency/DisplayValueContextPart.h"
#include "rewards/currency/FakeWalletRewardClaimer.h"
#include "rewards/currency/UpdatedCurrencyCollector.h"
#include "rewards/testing/RewardTestDoubles.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Rewards::CurrencyRewards::WalletClaimerTests
{
namespace
{

using CurrencySystem::ACurrencyPocket;
using CurrencySystem::CurrencyAnimatedChange;
using CurrencySystem::CurrencyDefinitionDouble;
using CurrencySystem::CurrencyDefinitionInt;
using CurrencySystem::IUpdateCurrencyDisplayValue;
using CurrencySystem::Wallet;
using CurrencyTesting::MakeCurrency;
using Testing::MakeMulti;
using Testing::Named;
using DisplayPart = DisplayValueContextPart<IUpdateCurrencyDisplayValue>;

// Takes every animated change it is offered, as a fly-in does, and lands them on demand.
class FlyInRecorder final : public CurrencySystem::ICurrencyAnimatedChangeHandler<int32_t>
{
public:
    // The pocket pointer does not own its target, so the pocket must stay alive until LandAll has
    // run or the flights are dropped.
    struct Flight
    {
        ACurrencyPocket<int32_t>* pocket;
        CurrencyAnimatedChange<int32_t> change;
    };

    // Returning true takes the change over, so the pocket does not update its display by itself:
    // coins stay at 100 on screen until LandAll adds the 50.
    bool TryHandleCurrencyAnimatedChange(ACurrencyPocket<int32_t>& pocket,
                                         const CurrencyAnimatedChange<int32_t>& change) override
    {
        flights.push_back({&pocket, change});
        return true;
    }
    /// "coins +50" per flight, in start order.
    std::vector<std::string> Started() const
    {
        std::vector<std::string> started;
        for (const Flight& flight : flights)
            started.push_back(flight.pocket->Definition()->UniqueID() + " +" +
                              std::to_string(flight.change.Change.ChangeDelta));
        return started;
    }
    // Applies the recorded changes in start order and then forgets them, so a second call cannot
    // add the same amounts twice.
    void LandAll()
    {
        for (const Flight& flight : flights)
            flight.pocket->ApplyChangeToDisplayValue(flight.change.Change);
        flights.clear();
    }

    // Public, because the tests read the start position of single flights, which Started leaves
    // out.
    std::vector<Flight> flights;
};

// A root object and a wallet of coins (100) and gems (5) without a save file; dust has no pocket in it.
class WalletClaimerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        wallet = Engine::MakeObject<Wallet>("event", Engine::MakeObject<CurrencySystem::BaseWalletData>(),
                                            Wallet::SaveObjectRef(), std::vector<Wallet::DefinitionPtr>{coins, gems});
        // With this off, a currency outside the list is refused instead of getting a new pocket.
        // The test with dust depends on it.
        wallet->AutoCreatePockets = false;
    }

    // The pockets hold a bare pointer to the recorder, which is a member of this fixture, so it is
    // taken off while the wallet still exists. This also runs for tests that never registered it.
    void TearDown() override
    {
        for (const auto& pocket : {Pocket(coins), Pocket(gems)})
            pocket->UnregisterCurrencyAnimatedChangeHandler(&recorder);
        wallet.reset();
        GameFixture::TearDown();
    }

    // Typed for int currencies, so dust, which is a double currency, cannot be looked up through
    // it.
    Engine::Ptr<ACurrencyPocket<int32_t>> Pocket(const Engine::Ptr<CurrencyDefinitionInt>& currency)
    {
        return wallet->GetCurrencyPocket<int32_t>(currency);
    }
    // From this call on, display changes that are animated wait for LandAll.
    void RecordFlyIns()
    {
        for (const auto& pocket : {Pocket(coins), Pocket(gems)})
            pocket->RegisterCurrencyAnimatedChangeHandler(&recorder);
    }
    static Engine::Ptr<CurrencyIntRewardInstance> Reward(const Engine::Ptr<CurrencyDefinitionInt>& currency,
                                                         int32_t amount)
    {
        return Engine::MakeObject<CurrencyIntRewardInstance>(currency, amount);
    }
    // Counts the claimer's silent-claim events.
    void CountEvents(IClaimCurrencyRewardUpdateValue& claimer)
    {
        // The listener captures the fixture, so the claimer must not raise events after the test
        // has ended; the claimers here are locals of the test bodies.
        claimer.OnSilentClaimEvent().AddListener(
            [this](Engine::Object*, Engine::Ptr<IUpdateCurrencyDisplayValue> entry) { raised.push_back(entry); });
    }

    Engine::Ptr<CurrencyDefinitionInt> coins = MakeCurrency<CurrencyDefinitionInt>("coins", 100);
    Engine::Ptr<CurrencyDefinitionInt> gems = MakeCurrency<CurrencyDefinitionInt>("gems", 5);
    Engine::Ptr<CurrencyDefinitionDouble> dust = MakeCurrency<CurrencyDefinitionDouble>("dust");
    Engine::Ptr<Wallet> wallet;
    // Shared by all claims of one test, so parts from several claims build up in it.
    Engine::Ptr<ClaimResultContext> context = Engine::MakeObject<ClaimResultContext>();
    // Filled only by claimers that were passed to CountEvents, in the order of their claims.
    std::vector<Engine::Ptr<IUpdateCurrencyDisplayValue>> raised;
    FlyInRecorder recorder;
};

TEST_F(WalletClaimerTest, ASilentClaimHoldsTheDisplayValueBackUntilTheVisualClaimFliesItIn)
{
    // Needed for the visual claim below, whose screen position is turned into a position in the
    // top UI through the window manager.
    auto windows = Engine::GameObject::Create("Windows")->AddComponent<View::WindowManager>();
    ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
    auto claimer = Engine::MakeObject<CustomWalletRewardClaimer>(wallet, true);
    CountEvents(*claimer);

    const auto fifty = Reward(coins, 50);
    ASSERT_TRUE(claimer->TryClaim(fifty, context));
    EXPECT_TRUE(fifty->IsClaimed());
    // The value is credited at once, 100 + 50 = 150, and only the display waits.
    EXPECT_EQ(Pocket(coins)->Value(), 150);
    EXPECT_EQ(Pocket(coins)->DisplayValue(), 100);
    ASSERT_EQ(raised.size(), 1u);
    // The reward and the event share one entry object, so playing it from either side concerns the
    // same held-back amount.
    EXPECT_EQ(fifty->UpdateCurrencyDisplayValue(), raised[0]);
    ASSERT_EQ(context->ContextParts().size(), 1u);

    // Parts merge by kind, not by currency: gems join the existing part as a second entry.
    ASSERT_TRUE(claimer->TryClaim(Reward(gems, 20), context));
    ASSERT_EQ(context->ContextParts().size(), 1u) << "the second grant merges into the first part";
    Engine::Ptr<DisplayPart> part;
    ASSERT_TRUE(context->TryGetContextPart(part));
    ASSERT_EQ(part->DisplayValues()->size(), 2u);
    EXPECT_EQ((*part->DisplayValues())[1], raised[1]);

    // Registered only now, so that whatever is recorded comes from the visual claim and not from
    // the grants.
    RecordFlyIns();
    const Engine::Vector3 screenCentre(320, 240, 0);
    context->PerformVisualClaim(screenCentre);
    EXPECT_EQ(recorder.Started(), (std::vector<std::string>{"coins +50", "gems +20"}));
    EXPECT_EQ(recorder.flights[0].change.FromPosition, windows->TransformScreenPositionToTopUI(true, screenCentre));
    EXPECT_EQ(Pocket(coins)->DisplayValue(), 100) << "shown only when the fly-in lands";
    EXPECT_EQ(Pocket(gems)->DisplayValue(), 5);
    recorder.LandAll();
    EXPECT_EQ(Pocket(coins)->DisplayValue(), 150);
    EXPECT_EQ(Pocket(gems)->DisplayValue(), 25);
}

TEST_F(WalletClaimerTest, AnimatingASilentlyClaimedRewardFliesEachCurrencyInOnceWithItsTotal)
{
    auto claimer = Engine::MakeObject<CustomWalletRewardClaimer>(wallet, true);
    const auto reward = MakeMulti({Reward(coins, 30), Reward(coins, 20), Reward(gems, 5), Named("chest")});
    // The result is ignored: the wallet claimer cannot grant the chest, so the claim as a whole is
    // incomplete, but all three currency rewards are credited.
    MultiRewardClaimer(claimer).TryClaim(reward, context);
    RecordFlyIns();
    // The two coin rewards, 30 and 20, are added up into one flight of 50. The chest carries no
    // currency update and is passed over.
    CurrencyRewardsExtensionMethods::AnimateClaimedCurrencies(reward, Engine::Vector3(1, 2, 0));
    EXPECT_EQ(recorder.Started(), (std::vector<std::string>{"coins +50", "gems +5"}));
    recorder.LandAll();
    EXPECT_EQ(Pocket(coins)->DisplayValue(), 150);
    // Display and balance meet again, so adding up the flights neither lost nor doubled an amount.
    EXPECT_EQ(Pocket(coins)->DisplayValue(), Pocket(coins)->Value());
}

TEST_F(WalletClaimerTest, AClaimWithDisplayShowsAtOnceAndAClaimedRewardIsNotGrantedAgain)
{
    auto claimer = Engine::MakeObject<CustomWalletRewardClaimer>(wallet, false);
    CountEvents(*claimer);
    const auto fifty = Reward(coins, 50);
    ASSERT_TRUE(claimer->TryClaim(fifty, context));
    EXPECT_EQ(Pocket(coins)->Value(), 150);
    EXPECT_EQ(Pocket(coins)->DisplayValue(), 150);
    // Nothing is left to show later, so a displayed claim leaves no entry on the reward, no part
    // in the context and no event.
    EXPECT_EQ(fifty->UpdateCurrencyDisplayValue(), nullptr);
    EXPECT_TRUE(context->ContextParts().empty());
    EXPECT_TRUE(raised.empty());

    // The claimed flag on the reward blocks a second grant; without it the coins would reach 200.
    EXPECT_FALSE(claimer->TryClaim(fifty, context));
    EXPECT_FALSE(claimer->TryClaim(Named("chest"), context));
    EXPECT_EQ(Pocket(coins)->Value(), 150);
}

TEST_F(WalletClaimerTest, ACurrencyTheWalletHasNoPocketForIsRefusedAndStaysUnclaimed)
{
    // The context and the event list are shared by both passes and must stay empty through both.
    // The log is cleared at the start of a pass, so each mode has to report the missing pocket
    // itself.
    for (const bool silently : {true, false})
    {
        SCOPED_TRACE(silently ? "silently" : "with display");
        log().Clear();
        auto claimer = Engine::MakeObject<CustomWalletRewardClaimer>(wallet, silently);
        CountEvents(*claimer);
        const auto stranger = Engine::MakeObject<CurrencyDoubleRewardInstance>(dust, 2.5);
        // The query and the claim must agree: a reward that is said to be unclaimable is also
        // refused, and its claimed flag stays unset.
        EXPECT_FALSE(claimer->IsFullyClaimable(stranger));
        EXPECT_FALSE(claimer->TryClaim(stranger, context));
        EXPECT_FALSE(stranger->IsClaimed());
        EXPECT_EQ(stranger->UpdateCurrencyDisplayValue(), nullptr);
        EXPECT_TRUE(log().ContainsFragment("[Wallet] Currency with ID 'dust' not available"));
        EXPECT_TRUE(context->ContextParts().empty());
        EXPECT_TRUE(raised.empty());
    }
}

TEST_F(WalletClaimerTest, OnlyTheCurrencyOfAMixedRewardIsGrantedByAWalletClaimerAlone)
{
    auto claimer = Engine::MakeObject<CustomWalletRewardClaimer>(wallet, false);
    MultiRewardClaimer multiClaimer(claimer);
    const auto coinsReward = Reward(coins, 30);
    const auto mixed = MakeMulti({coinsReward, Named("chest")});
    EXPECT_FALSE(multiClaimer.IsFullyClaimable(mixed));
    // False here goes with a real grant, 100 + 30 = 130. The coins are marked as claimed one by
    // one, while the mixed reward stays unclaimed because of the chest.
    EXPECT_FALSE(multiClaimer.TryClaim(mixed, context));
    EXPECT_TRUE(coinsReward->IsClaimed());
    EXPECT_FALSE(mixed->IsClaimed());
    EXPECT_EQ(Pocket(coins)->Value(), 130);
}

TEST_F(WalletClaimerTest, AFakeClaimShowsAGainWithoutCreditingIt)
{
    // A missing wallet is rejected on construction, not at the first claim.
    EXPECT_THROW(FakeWalletRewardClaimer(nullptr, true), Engine::ArgumentNullException);
    EXPECT_THROW(CustomWalletRewardClaimer(nullptr, true), Engine::ArgumentNullException);

    // A silent fake claim raises the event and leaves an entry on the reward like a real one, but
    // adds no part to the context.
    auto silent = Engine::MakeObject<FakeWalletRewardClaimer>(wallet, true);
    CountEvents(*silent);
    const auto fifty = Reward(coins, 50);
    ASSERT_TRUE(silent->TryClaim(fifty, context));
    EXPECT_TRUE(context->ContextParts().empty());
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(Pocket(coins)->Value(), 100);
    // Applying the entry moves the display alone, so 150 is shown while the pocket still holds
    // 100.
    fifty->UpdateCurrencyDisplayValue()->ApplyToDisplayValue();
    EXPECT_EQ(Pocket(coins)->DisplayValue(), 150);
    EXPECT_EQ(Pocket(coins)->Value(), 100);

    // Without silence the fake gain is shown at once, 5 + 3 = 8, and again the balance does not
    // move.
    auto shown = Engine::MakeObject<FakeWalletRewardClaimer>(wallet, false);
    ASSERT_TRUE(shown->TryClaim(Reward(gems, 3), context));
    EXPECT_EQ(Pocket(gems)->DisplayValue(), 8);
    EXPECT_EQ(Pocket(gems)->Value(), 5);
}

TEST_F(WalletClaimerTest, ACollectorGathersOneClaimsUpdatesUntilItIsDisposed)
{
    auto claimer = Engine::MakeObject<CustomWalletRewardClaimer>(wallet, true);
    // Must be taken before the claim, because it gathers entries from the silent-claim event and
    // cannot see earlier ones.
    auto collector = claimer->GetNewUpdatedCurrencyCollector();
    // A wallet claimer takes single currency rewards; a multi reward has to go through
    // MultiRewardClaimer, as on the next line.
    EXPECT_FALSE(claimer->TryClaim(MakeMulti({}), context)) << "not a currency reward";
    MultiRewardClaimer(claimer).TryClaim(MakeMulti({Reward(coins, 30), Reward(gems, 5)}), context);
    // The list is fetched before Dispose and held by its own pointer, so it can still be read
    // afterwards.
    const auto collected = collector->UpdatedCurrencies();
    collector->Dispose();
    ASSERT_EQ(collected->size(), 2u);
    EXPECT_EQ((*collected)[0]->CurrencyPocket(), Pocket(coins));
    // This claim is still granted and still raises the event; only the collector no longer
    // listens.
    claimer->TryClaim(Reward(coins, 1), context);
    EXPECT_EQ(collected->size(), 2u) << "a disposed collector hears no more";
    // Dispose must take the listener off the claimer, or each collector would leave one behind.
    EXPECT_FALSE(claimer->OnSilentClaimEvent().HasListeners());
}

TEST_F(WalletClaimerTest, ContextsOfSilentClaimsMergeIntoOneDisplayValuePartExistingUpdatesFirst)
{
    auto claimer = Engine::MakeObject<CustomWalletRewardClaimer>(wallet, true);
    auto other = Engine::MakeObject<ClaimResultContext>();
    MultiRewardClaimer(claimer).TryClaim(MakeMulti({Reward(coins, 1), Reward(gems, 2)}), context);
    claimer->TryClaim(Reward(coins, 3), other);
    // The other context now holds two parts: a display part, which can merge, and a window part,
    // which has no counterpart in the first context.
    const auto recording = Engine::MakeObject<Testing::RecordingContextPart>("window");
    other->AddContextPart(recording);

    context->Merge(other);
    ASSERT_EQ(context->ContextParts().size(), 2u) << "a part of another kind is appended";
    EXPECT_EQ(context->ContextParts()[1], recording);
    const auto part = std::dynamic_pointer_cast<DisplayPart>(context->ContextParts()[0]);
    ASSERT_NE(part, nullptr);
    std::vector<IUpdateCurrencyDisplayValue*> merged;
    for (const auto& update : *part->DisplayValues())
        merged.push_back(update.get());
    // Two entries plus one make three. The coins of the second claim stay an entry of their own
    // and are not added to the first; adding up per currency happens elsewhere, when claimed
    // rewards are animated.
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0]->CurrencyPocket(), Pocket(coins));
    EXPECT_EQ(merged[1]->CurrencyPocket(), Pocket(gems));
    EXPECT_EQ(merged[2]->CurrencyPocket(), Pocket(coins));
    // A refused merge returns false and must leave the entries as they were, which lets the caller
    // append the part instead.
    EXPECT_FALSE(part->TryMerge(recording));
    EXPECT_EQ(part->DisplayValues()->size(), 3u);
}

TEST_F(WalletClaimerTest, PlayedFromATransformTheFlyInStartsOnScreenForUiAndInTheWorldOtherwise)
{
    auto claimer = Engine::MakeObject<CustomWalletRewardClaimer>(wallet, true);
    claimer->TryClaim(Reward(coins, 10), context);
    // The same part is played three times below and starts a flight each time, so playing does not
    // use up its entries.
    auto part = std::dynamic_pointer_cast<DisplayPart>(context->ContextParts().front());
    RecordFlyIns();

    auto chest = Engine::GameObject::Create("Chest");
    chest->transform()->SetPosition({1, 2, 3});
    // A transform outside any canvas gives its world position unchanged, and no window manager
    // exists at this point.
    part->PerformVisualClaim(chest->transform());
    // With a null transform the flight still starts, only without a start position.
    part->PerformVisualClaim(Engine::Ptr<Engine::Transform>());

    auto windows = Engine::GameObject::Create("Windows")->AddComponent<View::WindowManager>();
    ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
    auto camera = Engine::GameObject::Create("UiCamera")->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->transform()->SetPosition({0, 0, -10});
    auto canvasObject = Engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<Engine::RectTransform>();
    // The canvas is the link between the button and its camera: the expected position below is
    // computed with this camera.
    canvasObject->AddComponent<Engine::Canvas>()->SetWorldCamera(camera);
    auto buttonRect = Engine::GameObject::Create("ClaimButton")->AddComponent<Engine::RectTransform>();
    buttonRect->SetParent(canvasObject->transform());
    buttonRect->SetPosition({4, 5, 0});
    // Passed as a plain Transform, so the UI case has to be recognised from the object at run time
    // and not from the type of the argument.
    part->PerformVisualClaim(std::static_pointer_cast<Engine::Transform>(buttonRect));

    ASSERT_EQ(recorder.flights.size(), 3u);
    EXPECT_EQ(recorder.flights[0].change.FromPosition, Engine::Vector3(1, 2, 3));
    EXPECT_FALSE(recorder.flights[1].change.FromPosition.has_value());
    // The expected path is from world to screen through the canvas camera, then from screen to the
    // top UI; a plain world position would be (4, 5, 0).
    EXPECT_EQ(recorder.flights[2].change.FromPosition,
              windows->TransformScreenPositionToTopUI(true, camera->WorldToScreenPoint(Engine::Vector3(4, 5, 0))));
}

} // namespace
} // namespace Vesk::Rewards::CurrencyRewards::WalletClaimerTests
