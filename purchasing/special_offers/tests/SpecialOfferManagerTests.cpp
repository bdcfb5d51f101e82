/*
 * Drives the offers manager through the fixture's clock and save, and checks which offer starts,
 * when it may start or be shown again, and what the record keeps. The three offers form a ladder
 * beginning with a and b, where buying one opens the next. Wait moves the time on and Step lets
 * the timers take note of it, so a check for an expired timer comes after a Step. Later tests
 * cover store deliveries and a saved pack that cannot be read.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpecialOfferTestSupport.h"
#include "platform/purchasing/Product.h"
#include "purchasing/special_offers/SpecialOfferRewardPack.h"
#include "purchasing/special_offers/SpecialOfferRewardResolver.h"

namespace Vesk::SpecialOffers::ManagerTests
{
namespace
{
using namespace Testing;
using Engine::LogLevel;
namespace TimeSpans = Engine::TimeSpans;

using SpecialOfferManagerTest = SpecialOfferFixture;

// With no history the first offer alone has a weight, 1, and one expiry lowers it to 2/3. Buying a
// moves the weight to b, with 2. Showing b changes nothing; the third offer gets its 3 once b is
// bought.
TEST_F(SpecialOfferManagerTest, TheLadderOpensAnOfferOnlyAfterTheOneBeforeItWasShownAndBought)
{
    Start();
    struct Case
    {
        const char* history; // what happens before the weights are read, in order
        std::vector<float> weights;
    };
    // s: shown, b: bought, e: expired, then the offer's letter.
    const std::vector<Case> cases = {
        {"", {1.0f, 0.0f, 0.0f}},
        {"sa ea", {2.0f / 3.0f, 0.0f, 0.0f}},
        {"sa ea ba", {0.0f, 2.0f, 0.0f}},
        {"sa ea ba sb", {0.0f, 2.0f, 0.0f}},
        {"sa ea ba sb bb", {0.0f, 0.0f, 3.0f}},
    };
    for (const Case& c : cases)
    {
        // A new record for each case keeps the counts of one history out of the next.
        manager->Save->GetValue()->Record = Engine::MakeObject<SpecialOffersSO>();
        const std::string history = c.history;
        // Each event takes three characters including its space: "sa ea" has length 5 and is read
        // at 0 and 3. Adding to `at`, rather than subtracting from the unsigned size, keeps an
        // empty history from wrapping around.
        for (size_t at = 0; at + 1 < history.size(); at += 3)
        {
            const std::string id(1, history[at + 1]);
            if (history[at] == 's')
                Record().RegisterSpecialOfferShown(id);
            else if (history[at] == 'b')
                Record().RegisterSpecialOfferBought(id);
            else
                Record().RegisterSpecialOfferExpired(id);
        }
        std::vector<float> weights;
        EXPECT_TRUE(manager->GetOfferWeights(weights)) << c.history;
        ASSERT_EQ(weights.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(weights[i], c.weights[i]) << c.history << " offer " << i;
        EXPECT_EQ(manager->LastWeights, weights) << "reported to the game";
    }

    // The first case showed that an empty record gives the first offer a weight of 1, so here the
    // cleared flags alone account for the refusal.
    manager->Save->GetValue()->Record = Engine::MakeObject<SpecialOffersSO>();
    for (const auto& definition : definitions)
        definition->Available = false;
    std::vector<float> weights;
    EXPECT_FALSE(manager->GetOfferWeights(weights));
    EXPECT_EQ(manager->TryStartOffer(), nullptr);
    EXPECT_FALSE(manager->IsOfferActive());
}

// Follows a from its start to its purchase, then b through its start, its reopening and its
// replacement while paused.
TEST_F(SpecialOfferManagerTest, AnOfferStartsOnlyAfterTheDelayRunsForItsHoursAndReopensAfterTheShowDelay)
{
    Start();
    const auto first = manager->TryStartOffer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ActiveID(), "a");
    EXPECT_EQ(OfferTimer(), TimerState::Running);
    EXPECT_DOUBLE_EQ(manager->SpecialOfferTimer()->GetRemainingTime(), 3600.0);
    EXPECT_EQ(opened, (std::vector<std::string>{"SpecialOffer"}));
    PackPtr context;
    EXPECT_TRUE(first->Context().TryGet(context));
    EXPECT_EQ(context, manager->GetActiveOffer());

    manager->PauseTimer();
    manager->OnSpecialOfferBought(manager->GetActiveOffer(), nullptr);
    EXPECT_EQ(OfferTimer(), TimerState::NotRunning) << "the paused timer is dropped";
    EXPECT_EQ(CooldownTimer(), TimerState::Running);
    // Four minutes are refused and 4 minutes 48 seconds accepted, which puts the delay between 240
    // and 288 seconds.
    Wait(TimeSpans::FromMinutes(4));
    EXPECT_EQ(manager->TryStartOffer(), nullptr) << "4 minutes are below the delay";
    Wait(TimeSpans::FromSeconds(48));
    EXPECT_NE(manager->TryStartOffer(), nullptr);
    EXPECT_EQ(ActiveID(), "b") << "the bought offer opened the next";
    EXPECT_DOUBLE_EQ(manager->SpecialOfferTimer()->GetRemainingTime(), 8 * 3600.0);

    EXPECT_EQ(manager->TryStartOrShowOffer(), nullptr) << "shown just now";
    Wait(TimeSpans::FromHours(5.9));
    EXPECT_EQ(manager->TryStartOrShowOffer(), nullptr);
    // 5.9 and 0.1 make 6 hours since b was shown. Its run lasts 8, so this opens the window of the
    // same offer again, and that is the third entry in `opened`.
    Wait(TimeSpans::FromHours(0.1));
    EXPECT_NE(manager->TryStartOrShowOffer(), nullptr);
    EXPECT_EQ(opened.size(), 3u);

    // A paused offer counts as not running: a new one replaces it once the delay has passed.
    manager->PauseTimer();
    Wait(TimeSpans::FromMinutes(5));
    EXPECT_NE(manager->TryStartOrShowOffer(), nullptr);
    EXPECT_EQ(OfferTimer(), TimerState::Running);
}

// Sets the timers by hand to get an offer timer with no pack behind it, and then a cooldown still
// running when an offer starts. That start succeeds all the same.
TEST_F(SpecialOfferManagerTest, ARunningTimerWithoutAPackIsExpiredAndARunningCooldownIsEndedAndLogged)
{
    Start();
    manager->SpecialOfferTimer()->StartTimer(600.0, "a");
    EXPECT_EQ(manager->TryStartOrShowOffer(), nullptr);
    Step();
    EXPECT_EQ(OfferTimer(), TimerState::Expired);

    manager->SpecialOfferCooldownTimer()->StartTimer(100.0);
    ASSERT_NE(manager->TryStartOffer(), nullptr);
    // No time passes between starting the cooldown and the offer, so the message names the full
    // 100 seconds.
    EXPECT_TRUE(WasLogged(LogLevel::Error,
                          "[SpecialOfferManager] Cooldown timer still had 100 seconds left when new offer started!"));
    Step();
    EXPECT_EQ(CooldownTimer(), TimerState::Expired);
}

TEST_F(SpecialOfferManagerTest, TheRecordFollowsExpiryAndPurchaseAndReadsBackInTheNextRun)
{
    Start();
    ASSERT_NE(manager->TryStartOffer(), nullptr);
    Wait(TimeSpans::FromHours(1));
    Step();
    EXPECT_EQ(ActiveID(), "") << "an expiry clears the offer";
    EXPECT_EQ(Record().GetNumTimesSpecialOfferExpired("a"), 1);
    EXPECT_EQ(CooldownTimer(), TimerState::NotRunning) << "the delay had passed already";

    // An expiry does not open the next offer, so a comes again rather than b.
    ASSERT_NE(manager->TryStartOffer(), nullptr);
    EXPECT_EQ(ActiveID(), "a");
    Wait(TimeSpans::FromMinutes(1));
    manager->PauseTimer();
    // Holding the pack here keeps it alive after the manager clears the offer, so its own count
    // can still be read.
    const auto pack = std::dynamic_pointer_cast<SpecialOfferRewardPack>(manager->GetActiveOffer());
    ASSERT_NE(pack, nullptr);
    manager->OnSpecialOfferBought(pack, nullptr);
    EXPECT_FALSE(manager->IsOfferActive());
    EXPECT_EQ(OfferTimer(), TimerState::NotRunning);
    EXPECT_EQ(CooldownTimer(), TimerState::Running);
    EXPECT_EQ(manager->GetNumTimesSpecialOfferBought("a"), 1);
    EXPECT_EQ(pack->GetNumTimesBought(), 0) << "within 90 seconds of the purchase";
    Step();
    // The pack compares for less than 90 seconds, so at 90 the purchase counts.
    Wait(TimeSpans::FromSeconds(90));
    EXPECT_EQ(pack->GetNumTimesBought(), 1);

    Wait(TimeSpans::FromMinutes(5));
    ASSERT_NE(manager->TryStartOffer(), nullptr);
    EXPECT_EQ(ActiveID(), "b");
    Engine::DateTime shownBefore;
    ASSERT_TRUE(manager->TryGetSpecialOfferLastShownTime("b", shownBefore));
    Step();
    Restart();
    EXPECT_EQ(ActiveID(), "b");
    EXPECT_EQ(OfferTimer(), TimerState::Running);
    EXPECT_EQ(manager->GetActiveOffer()->HourDuration(), 8.0);
    EXPECT_EQ(manager->GetNumTimesSpecialOfferBought("a"), 1);
    EXPECT_EQ(manager->GetTotalTimesSpecialOfferBought(), 1);
    EXPECT_EQ(Record().GetNumTimesSpecialOfferExpired("a"), 1);
    Engine::DateTime shown;
    EXPECT_TRUE(manager->TryGetSpecialOfferLastShownTime("b", shown));
    // An equal time shows that the stamp was read from the save and not set anew by the restart.
    EXPECT_EQ(shown, shownBefore);

    manager->ResetAll();
    EXPECT_FALSE(manager->IsOfferActive());
    EXPECT_EQ(manager->GetTotalTimesSpecialOfferBought(), 0);
    EXPECT_FALSE(manager->TryGetSpecialOfferLastShownTime("b", shown));
    EXPECT_EQ(Record().GetNumTimesSpecialOfferExpired("a"), 1) << "expiries survive a reset";
    Step();
    EXPECT_EQ(OfferTimer(), TimerState::Expired);
}

// The resolver is given nothing but the product, so the bundle has to follow from the product's
// ID.
TEST_F(SpecialOfferManagerTest, ADeliveredSpecialOfferGrantsTheBundleOfItsProductEvenWhenAnotherOfferRuns)
{
    Start();
    auto resolver = Engine::MakeObject<SpecialOfferRewardResolver>();
    const auto product = [](const std::string& id) {
        return Engine::MakeObject<Engine::Purchasing::Product>(Engine::Purchasing::ProductDefinition{id, id, {}},
                                                               Engine::Purchasing::ProductMetadata{}, true);
    };
    ASSERT_NE(manager->TryStartOffer(), nullptr);
    EXPECT_TRUE(resolver->OnPurchaseCompleteUnvalidated(product("a")));
    EXPECT_EQ(Coins(), 10);
    Step();
    EXPECT_EQ(OfferTimer(), TimerState::Expired) << "the granted running offer ends";
    EXPECT_EQ(opened.back(), "SpecialOfferClaim");

    // "a" paused for its purchase is replaced by "b" before the store delivers "a".
    Wait(TimeSpans::FromMinutes(5));
    Record().RegisterSpecialOfferBought("a");
    ASSERT_NE(manager->TryStartOffer(), nullptr);
    manager->PauseTimer();
    Wait(TimeSpans::FromMinutes(5));
    ASSERT_NE(manager->TryStartOrShowOffer(), nullptr);
    ASSERT_EQ(ActiveID(), "b");
    // Coins go from 10 to 20 while b keeps running: a grant ends the running offer when it is the
    // one delivered, as in the first half, and leaves another one alone.
    EXPECT_TRUE(resolver->OnPurchaseCompleteUnvalidated(product("a")));
    EXPECT_EQ(Coins(), 20) << "a's bundle, not the running b's";
    EXPECT_EQ(ActiveID(), "b");
    EXPECT_EQ(OfferTimer(), TimerState::Running);

    EXPECT_FALSE(resolver->OnPurchaseCompleteUnvalidated(product("unknown")));
    EXPECT_TRUE(WasLogged(LogLevel::Error, "unknown"));
    EXPECT_EQ(Coins(), 20);
}

TEST_F(SpecialOfferManagerTest, ASavedPackOfAnUnknownTypeIsDroppedAndTheRestOfTheRecordKept)
{
    // The record is a JSON string inside the container's JSON, hence the escaped quotes. The pack
    // stands before the counts, so finding the counts afterwards shows that reading went on past
    // the failed pack.
    WriteContainer(
        "specialoffers",
        R"({"D":{"specialOffers":"{\"so\":{\"pack\":{\"$type\":\"System.Diagnostics.Process\",\"ID\":\"a\"},)"
        R"(\"boughtCnt\":{\"a\":2},\"expiredCnt\":{\"b\":1}}}"}})");
    Start();
    EXPECT_FALSE(manager->IsOfferActive());
    EXPECT_EQ(manager->GetNumTimesSpecialOfferBought("a"), 2);
    EXPECT_EQ(Record().GetNumTimesSpecialOfferExpired("b"), 1);
    EXPECT_TRUE(WasLogged(LogLevel::Warning, "[SpecialOffersSO] The saved special offer cannot be read"));
}
} // namespace
} // namespace Vesk::SpecialOffers::ManagerTests
