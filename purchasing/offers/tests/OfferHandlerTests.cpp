/*
 * Runs purchases through the store, coin, variable, free and advert handlers against scripted
 * stores, claims and videos, and checks what the buyer is told, what is paid and what is granted.
 * Buy hands an offer to a handler; the answer is appended to results, and a granted offer is
 * announced in bought together with its location. Both lists grow through a test unless a loop
 * clears them, so an index counts answers in order of arrival, not Buy calls. Store deliveries and
 * the advert close delay take frames, so those tests call Step before they read the outcome.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/variables/IntVariable.h"
#include "platform/diagnostics/Log.h"
#include "purchasing/offers/tests/OfferHandlerTestSupport.h"

namespace Vesk::UniversalOffers::HandlerTests
{
namespace
{

using namespace Vesk::UniversalOffers::Testing;
using Answer = ScriptedClaim::Answer;
using Engine::Purchasing::PurchaseFailureReason;
using Engine::Purchasing::ScriptedStore;
using Reason = OfferPurchaseFailureReason;
using Strings = std::vector<std::string>;

class OfferHandlerTest : public HandlerFixture
{
protected:
    // Builds the full error text, including the quotes around the offer ID. The tests here do not
    // clear the log between their cases, so a true result says that some claim failed, not which
    // one.
    bool LoggedUnableToApply(const std::string& offerID)
    {
        return WasLogged(Engine::LogLevel::Error, "[PurchaseHandler] Unable to Apply reward for '" + offerID + "'");
    }
    static void ExpectResult(const ContextPtr& result, PurchaseState state, Reason reason, const std::string& label)
    {
        // A failed check leaves this helper but not the calling test; it keeps the two lines below
        // from dereferencing a null result.
        ASSERT_NE(result, nullptr) << label;
        EXPECT_EQ(result->State(), state) << label;
        EXPECT_EQ(result->FailureReason(), reason) << label;
    }
};

TEST_F(OfferHandlerTest, AStorePurchaseIsAcceptedOncePerProductUntilTheStoreAnswers)
{
    auto listener = Engine::GameObject::Create("Listener")->AddComponent<Purchasing::Testing::ScriptedListener>();
    listener->ids = {"gems.small", "gems.big"};
    LoadStore(listener);
    store->purchases["gems.small"] = ScriptedStore::Script(ScriptedStore::Outcome::Never);
    auto handler = MakeHandler<StoreHandler>();
    // The product ID has spaces on both sides, yet the lookups below find the purchase as
    // gems.small, so the record goes by the trimmed ID.
    const auto small = Offer("small", std::make_shared<PricingData>(Purchasing::ProductID(" gems.small ")));
    const auto big = Offer("big", std::make_shared<PricingData>(Purchasing::ProductID("gems.big")));

    Buy(handler, small);
    Buy(handler, small);
    ASSERT_EQ(results.size(), 2u);
    ExpectResult(results[0], PurchaseState::Success, Reason::None, "the store purchase has started");
    ExpectResult(results[1], PurchaseState::Failed, Reason::ExistingPurchasePending, "second press");
    Engine::Ptr<TestOffer> ongoing;
    EXPECT_TRUE(manager->TryGetOngoingOfferPurchase<TestOffer>("gems.small", ongoing));
    EXPECT_EQ(ongoing, small);

    // The purchase manager takes one purchase at a time, so it refuses this start.
    Buy(handler, big);
    // The handler has no record for gems.big yet, so the reason is Unknown;
    // ExistingPurchasePending answers a second purchase of the same product, as above.
    ExpectResult(results[2], PurchaseState::Failed, Reason::Unknown, "refused start");
    EXPECT_FALSE(handler->TryGetOngoingPurchase("gems.big", ongoing)) << "a refused start keeps no record";

    // The scripted store never answers for gems.small, so the cancellation is reported to the
    // purchase manager directly. It has to remove the handler's record and also free the manager,
    // or the next start of big would be refused again.
    purchases->OnPurchaseFailed(purchases->GetProduct("gems.small"), PurchaseFailureReason::UserCancelled);
    EXPECT_FALSE(handler->TryGetOngoingPurchase("gems.small", ongoing)) << "a cancelled purchase frees the product";
    EXPECT_TRUE(bought.empty());

    Buy(handler, big, "bank");
    ExpectResult(results[3], PurchaseState::Success, Reason::None, "the other product");
    Step(3);
    EXPECT_EQ(bought, Strings{"big with bank"}) << "claimed: announced with the recorded context";
    EXPECT_FALSE(handler->TryGetOngoingPurchase("gems.big", ongoing));
    EXPECT_EQ(results.size(), 4u) << "each attempt reports once";
}

// Each case makes one purchase from a fresh balance of 100 coins. A price of 100 uses it up
// exactly and passes, 101 is refused and leaves 100, and a price of 40 is back at 100 after a
// failed claim.
TEST_F(OfferHandlerTest, VirtualCurrencyIsPaidBeforeTheClaimAndGivenBackWhenItFails)
{
    auto handler = MakeHandler<CoinHandler>();
    struct Case
    {
        int32_t price;
        Answer answer;
        // False when the claim step answers with a null context. The reason is then not compared,
        // and the state only tells the bought check to expect nothing.
        bool reported;
        PurchaseState state;
        Reason reason;
        int32_t coinsAfter;
    };
    const Case cases[] = {
        {100, Answer::Grant, true, PurchaseState::Success, Reason::None, 0},
        {101, Answer::Grant, true, PurchaseState::Failed, Reason::InsufficientFunds, 100},
        {40, Answer::FailContext, true, PurchaseState::Failed, Reason::ClaimingRewardFailed, 100},
        {40, Answer::FailNothing, false, PurchaseState::Undefined, Reason::None, 100},
    };
    for (const Case& c : cases)
    {
        const std::string label = std::to_string(c.price) + " answer " + std::to_string(static_cast<int>(c.answer));
        currencies->SetCurrency<int32_t>(coins, 100, Saving::Dirty::DirtyFlag::OnEndOfFrame);
        results.clear();
        bought.clear();
        handler->claim.answer = c.answer;
        Buy(handler, CoinOffer("pack", c.price));
        ASSERT_EQ(results.size(), 1u) << label;
        if (c.reported)
            ExpectResult(results[0], c.state, c.reason, label);
        else
            EXPECT_EQ(results[0], nullptr) << label << ": the claim step's answer is passed on";
        EXPECT_EQ(Coins(), c.coinsAfter) << label;
        EXPECT_EQ(bought.size(), c.state == PurchaseState::Success ? 1u : 0u) << label;
    }
    EXPECT_TRUE(LoggedUnableToApply("pack"));
    // The list of claims is not cleared in the loop: the price of 100 and the two prices of 40
    // reach the claim, the price of 101 does not.
    EXPECT_EQ(handler->claim.claimed.size(), 3u) << "a short balance never reaches the claim";
}

TEST_F(OfferHandlerTest, ABalanceSpentWhileTheClaimRunsCannotPayASecondTime)
{
    auto handler = MakeHandler<CoinHandler>();
    // Hold keeps the claim open until the test calls held, which gives a moment when the price is
    // paid but no result exists.
    handler->claim.answer = Answer::Hold;
    const auto offer = CoinOffer("pack", 60);
    Buy(handler, offer);
    EXPECT_EQ(Coins(), 40) << "paid before the claim ends";
    EXPECT_TRUE(results.empty());
    Buy(handler, offer);
    // Index 0 is the second purchase, because the first is still waiting for its claim. It asks
    // for 60 coins when 40 are left.
    ExpectResult(results.at(0), PurchaseState::Failed, Reason::InsufficientFunds, "second purchase meanwhile");
    handler->claim.held(false);
    EXPECT_EQ(Coins(), 100) << "the failed claim gives the price back";
    EXPECT_EQ(results.size(), 2u);
    EXPECT_TRUE(bought.empty());

    // A claim step that answers twice grants and reports once.
    handler->claim.answer = Answer::Twice;
    results.clear();
    Buy(handler, CoinOffer("pack", 10));
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_EQ(Coins(), 90);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "answered more than once"));
}

TEST_F(OfferHandlerTest, AVariablePriceIsTakenFirstAndRestoredWhenTheClaimFails)
{
    auto handler = MakeHandler<VariableHandler>();
    auto tokens = Engine::MakeObject<DataStructures::Variables::IntVariable>();
    struct Case
    {
        // False gives the price a null variable; the purchase then fails for lack of funds and
        // must leave the tokens variable alone.
        bool withVariable;
        int32_t balance;
        Answer answer;
        PurchaseState state;
        Reason reason;
        int32_t balanceAfter;
    };
    const Case cases[] = {
        {true, 5, Answer::Grant, PurchaseState::Success, Reason::None, 0},
        {true, 4, Answer::Grant, PurchaseState::Failed, Reason::InsufficientFunds, 4},
        {false, 5, Answer::Grant, PurchaseState::Failed, Reason::InsufficientFunds, 5},
        {true, 5, Answer::FailContext, PurchaseState::Failed, Reason::ClaimingRewardFailed, 5},
    };
    for (const Case& c : cases)
    {
        const std::string label = std::to_string(c.withVariable) + " " + std::to_string(c.balance);
        tokens->SetValue(c.balance);
        results.clear();
        bought.clear();
        handler->claim.answer = c.answer;
        // The price is 5 in each case. A balance of 5 just covers it and ends at 0, a balance of 4
        // is refused unchanged, and a failed claim brings the balance back to 5.
        Buy(handler, Offer("tokens", std::make_shared<PricingData>(c.withVariable ? tokens : nullptr, 5)));
        ASSERT_EQ(results.size(), 1u) << label;
        ExpectResult(results[0], c.state, c.reason, label);
        EXPECT_EQ(tokens->GetValue(), c.balanceAfter) << label;
        EXPECT_EQ(bought.size(), c.state == PurchaseState::Success ? 1u : 0u) << label;
    }
    EXPECT_TRUE(LoggedUnableToApply("tokens"));
}

TEST_F(OfferHandlerTest, AFreeOfferIsAnnouncedOnlyWhenItsClaimGrants)
{
    auto handler = MakeHandler<FreeHandler>();
    const auto gift = Offer("gift", std::make_shared<PricingData>(PricingType::Free));
    Buy(handler, gift);
    ExpectResult(results.at(0), PurchaseState::Success, Reason::None, "granted");
    EXPECT_EQ(bought, Strings{"gift with shop"});
    // From here the claim answers with a null context, which is passed on as the result, and
    // bought keeps its one entry.
    handler->claim.answer = Answer::FailNothing;
    Buy(handler, gift);
    EXPECT_EQ(results.at(1), nullptr);
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_TRUE(LoggedUnableToApply("gift"));
    Buy(handler, CoinOffer("coins", 1));
    ExpectResult(results.at(2), PurchaseState::Failed, Reason::Unknown, "another price type");
}

class AdvertHandlerTest : public OfferHandlerTest
{
protected:
    /// One video for the purchase from "shop", watched, then hidden and the close delay passed.
    void Watch(const Engine::Ptr<AdvertHandler>& handler, const Engine::Ptr<TestOffer>& offer)
    {
        Buy(handler, offer);
        Video()->ReportVisible(true);
        Video()->ReportCompleted();
        // 40 frames are more than the 30 of the close delay, so the next Buy finds the slot free.
        Hide(40);
    }
    /// The video shows, then hides, and the frames pass (0.5 s are 30 frames).
    void Hide(int frames)
    {
        Video()->ReportVisible(true);
        Video()->ReportVisible(false);
        Step(frames);
    }
    // The first call connects the listener, so it must come before the changes that are to be
    // counted; later calls read the counter. Without the flag a second call would add a second
    // listener and count each change twice.
    int StateChanges(const Engine::Ptr<AdvertHandler>& handler)
    {
        if (!counting)
        {
            handler->StateChangedSignal().AddListener([this] { ++stateChanges; });
            counting = true;
        }
        return stateChanges;
    }
    int stateChanges = 0;
    bool counting = false;
};

TEST_F(AdvertHandlerTest, AThreeAdvertOfferCountsTwoVideosAcrossARestartAndGrantsOnTheThird)
{
    auto handler = MakeHandler<AdvertHandler>();
    const auto offer = AdvertOffer("chest", 3);
    StateChanges(handler);
    Watch(handler, offer);
    EXPECT_EQ(Watched("chest"), 1);
    Watch(handler, offer);
    EXPECT_EQ(Watched("chest"), 2);
    EXPECT_TRUE(bought.empty());
    EXPECT_TRUE(handler->claim.claimed.empty()) << "only the state changed";
    EXPECT_GE(StateChanges(handler), 2);
    ExpectResult(results.at(0), PurchaseState::Pending, Reason::None, "the video started");

    // A new variable plays the restart: it has to read the 2 from what was saved, so that one more
    // video completes the three.
    offerData->SetAdWatchedCountVariable(WatchedVariable());
    EXPECT_EQ(Watched("chest"), 2) << "the next run reads the saved count";
    Watch(handler, offer);
    EXPECT_EQ(bought, Strings{"chest with shop"});
    EXPECT_EQ(Watched("chest"), 0);
    // Looks into the stored data itself, since an entry left behind with the value 0 would pass
    // the check above as well.
    EXPECT_TRUE(offerData->OfferAdWatchedCache() &&
                std::dynamic_pointer_cast<Utils::OfferAdWatchedPlayerPrefsVariable>(offerData->OfferAdWatchedCache())
                    ->GetValue()
                    ->Data()
                    .empty())
        << "the count is removed";
    EXPECT_TRUE(handler->CurrentLocationID().empty());
}

TEST_F(AdvertHandlerTest, ASingleAdvertOfferGrantsEveryVideoWithoutCounting)
{
    auto handler = MakeHandler<AdvertHandler>();
    // A count of 0 behaves like 1. Each offer is watched twice to show that the first grant leaves
    // nothing behind that blocks the second.
    for (const int32_t count : {1, 0})
    {
        Watch(handler, AdvertOffer("ad" + std::to_string(count), count));
        Watch(handler, AdvertOffer("ad" + std::to_string(count), count));
    }
    EXPECT_EQ(bought, (Strings{"ad1 with shop", "ad1 with shop", "ad0 with shop", "ad0 with shop"}));
    const auto counters =
        std::dynamic_pointer_cast<Utils::OfferAdWatchedPlayerPrefsVariable>(offerData->OfferAdWatchedCache())
            ->GetValue();
    EXPECT_TRUE(!counters || counters->Data().empty()) << "no count was made";
}

TEST_F(AdvertHandlerTest, OneAdvertPurchaseAtATimeAndNoVideoFreesTheSlotAtOnce)
{
    auto handler = MakeHandler<AdvertHandler>();
    Buy(handler, AdvertOffer("a", 1));
    Buy(handler, AdvertOffer("b", 1), "other");
    ExpectResult(results.at(1), PurchaseState::Failed, Reason::ExistingPurchasePending, "while a video shows");
    Hide(40);

    Video()->Starts = false;
    Buy(handler, AdvertOffer("a", 1));
    ExpectResult(results.at(2), PurchaseState::Failed, Reason::VideoNotLoaded, "no video");
    // No Step runs after the refused start, so the location must already be cleared within the Buy
    // call.
    EXPECT_TRUE(handler->CurrentLocationID().empty());
    Video()->Starts = true;
    Buy(handler, AdvertOffer("a", 1));
    ExpectResult(results.at(3), PurchaseState::Pending, Reason::None, "free again at once");
    EXPECT_TRUE(bought.empty());
}

TEST_F(AdvertHandlerTest, ACompletionCountsForItsOwnLocationAndOnlyUntilTheCleanup)
{
    auto handler = MakeHandler<AdvertHandler>();
    const auto offer = AdvertOffer("a", 1);
    Buy(handler, offer);
    Video()->LocationID = "b";
    Video()->ReportCompleted();
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "Advert location IDs dont match! current shop, received: b"));
    EXPECT_TRUE(bought.empty());
    Video()->LocationID = "shop";
    Hide(40);
    EXPECT_TRUE(handler->CurrentLocationID().empty()) << "in progress until the video was hidden";

    Buy(handler, offer);
    // 20 frames are about 0.33 s, less than the delay of 0.5 s, so the purchase still takes its
    // completion. After 40 frames, about 0.67 s, it no longer does.
    Hide(20);
    Video()->ReportCompleted();
    EXPECT_EQ(bought, Strings{"a with shop"}) << "within the close delay";

    Buy(handler, offer);
    Hide(40);
    EXPECT_TRUE(handler->CurrentLocationID().empty());
    Video()->ReportCompleted();
    EXPECT_EQ(bought.size(), 1u) << "after the cleanup";
}

} // namespace
} // namespace Vesk::UniversalOffers::HandlerTests
