/*
 * Runs a ladder of limited offers against the timer manager and a test clock, from the first
 * purchase to the end of the period. Buy reports the ladder's current offer as purchased through
 * the handler, after which the counts and the next offer are read from the ladder. MakeLadder must
 * come before Start, which brings up the timers and then the offer manager. Stop destroys them but
 * keeps the ladder, so a second Start stands for a relaunch of the game.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/variables/ASimpleVariable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "progression/timers/TimerManager.h"
#include "purchasing/offers/APeriodicOfferSelectorDefinitionProvider.h"
#include "purchasing/offers/OfferManager.h"
#include "purchasing/offers/OfferVariants.h"
#include "purchasing/offers/tests/OfferTestSupport.h"

namespace Vesk::UniversalOffers::LadderTests
{
namespace
{

using namespace Vesk::UniversalOffers::Testing;
using namespace std::chrono;
using Engine::TimeSpan;
using Strings = std::vector<std::string>;
namespace TimeSpans = Engine::TimeSpans;

// Ignores the template it is given and builds the offer from the step's own ID and pricing, which
// gives IDs such as "ladder_a".
class LadderStep final : public Variants::ABasePeriodicOfferVariant<TestOffer>
{
protected:
    Engine::Ptr<TestOffer> CreateOfferDefinition(const Engine::Ptr<TestOffer>&) override
    {
        return Engine::MakeObject<TestOffer>(OfferID(), m_PricingData);
    }
};

class Ladder final
    : public Definitions::APeriodicOfferSelectorDefinitionProvider<TestOffer,
                                                                   Variants::ABasePeriodicOfferVariant<TestOffer>>
{
public:
    // The total over all steps is a plain member, so tests can compare it with the counts of
    // single steps.
    int32_t CurrentPurchaseCount() const override { return Count; }
    void SetCurrentPurchaseCount(int32_t count) override { Count = count; }
    int32_t Count = 0;

protected:
    Engine::Ptr<TestOffer> GetOfferTemplate() override { return Engine::MakeObject<TestOffer>(OfferID(), nullptr); }
    Engine::Ptr<TestOffer> GetUnavailableOfferTemplate() override
    {
        // Becomes the current offer once every step has reached its limit, as
        // "ladder_unavailable".
        return Engine::MakeObject<TestOffer>(OfferID() + "_unavailable", nullptr);
    }
};

class IntVariable final : public DataStructures::Variables::ASimpleVariable<int32_t>
{
};

class PeriodicOfferSelectorTest : public OfferFixture
{
protected:
    void SetUp() override
    {
        OfferFixture::SetUp();
        offerData->SetPeriodicOfferCache(
            MakeVariable<Utils::PeriodicOfferCacheVariable>(MakeDefinition("offers"), "periodicOffers"));
        // With local time two hours ahead, the local day ends at 22:00 UTC, so a period cut at UTC
        // midnight would fail the tests.
        clock().SetLocalUtcOffset(minutes{120});
    }
    void TearDown() override
    {
        // The manager and timers go first, while the definitions and global data that the base
        // TearDown clears are still in place.
        Stop();
        OfferFixture::TearDown();
    }

    // A ladder "ladder" of steps a, b, c with these limits.
    void MakeLadder(std::vector<int32_t> limits, bool infinite = false)
    {
        ladder = Engine::MakeObject<Ladder>();
        ladder->SetSaveID("ladder");
        ladder->SetUseInfiniteOffers(infinite);
        std::vector<Engine::Ptr<Variants::ABasePeriodicOfferVariant<TestOffer>>> steps;
        for (size_t i = 0; i < limits.size(); ++i)
        {
            auto step = Engine::MakeObject<LadderStep>();
            // The position gives the letter, so limits {1, 1, 3} make the steps "a", "b" and "c".
            step->SetVariantID(std::string(1, static_cast<char>('a' + i)));
            step->SetUsageCountLimit(limits[i]);
            steps.push_back(step);
        }
        ladder->SetVariants(std::move(steps));
        offers->SetDefinitions({ladder});
    }
    // The timers and the offer manager start, as the loader starts them.
    void Start()
    {
        auto object = Engine::GameObject::Create("Services");
        timers = object->AddComponent<Timer::TimerManager>();
        // Timers are checked every frame, so a few steps after moving the clock are enough to
        // notice the end of a period.
        timers->SetCheckFrameInterval(1);
        // No frame is stepped here, so this load and the manager's below must complete within the
        // call.
        ASSERT_TRUE(timers->Load(nullptr).IsCompletedSuccessfully());
        handler = object->AddComponent<RecordingHandler<TestOffer>>();
        manager = object->AddComponent<OfferManager>();
        manager->SetOfferHandlers({handler});
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }
    void Stop()
    {
        // The timers and the handler sit on the same game object, so destroying it removes all
        // three. The check lets TearDown call Stop again after a test has done so.
        if (manager)
            Engine::DestroyImmediate(manager->gameObject());
        manager.reset();
        handler.reset();
        timers.reset();
    }
    std::string Buy()
    {
        // Fetched before the purchase, which may move the ladder on, so the returned ID is that of
        // the offer bought.
        const auto offer = ladder->GetCurrentOffer();
        handler->InvokeOfferPurchased(offer, nullptr);
        return offer->OfferID();
    }
    TimeSpan PeriodLeft() const
    {
        // The timer is named after the save ID that MakeLadder sets, so another ID there needs a
        // change here.
        TimeSpan remaining{};
        timers->GetRemainingTimeSpan("ladder_Expiration", remaining);
        return remaining;
    }

    Engine::Ptr<Ladder> ladder;
    Engine::Ptr<Timer::TimerManager> timers;
    Engine::Ptr<RecordingHandler<TestOffer>> handler;
    Engine::Ptr<OfferManager> manager;
};

TEST_F(PeriodicOfferSelectorTest, PurchasesMoveTheCurrentOfferDownTheLadderUntilThePeriodEnds)
{
    for (const bool infinite : {false, true})
    {
        MakeLadder({1, 1, 3}, infinite);
        Start();
        Strings bought;
        // The limits add up to 5, so the sixth purchase goes one beyond them: a finite ladder
        // falls to the unavailable offer, an infinite one sells "c" a fourth time.
        for (int purchase = 0; purchase < 6; ++purchase)
            bought.push_back(Buy());
        EXPECT_EQ(bought, (Strings{"ladder_a", "ladder_b", "ladder_c", "ladder_c", "ladder_c",
                                   infinite ? "ladder_c" : "ladder_unavailable"}));
        EXPECT_EQ(ladder->Count, infinite ? 6 : 5) << "the unavailable template is no variant of the ladder";
        EXPECT_EQ(ladder->GetVariantPurchaseCount("ladder_c"), infinite ? 4 : 3);

        // The day ends at local midnight: every count returns to zero.
        clock().Advance(PeriodLeft() + seconds{1});
        Step(2);
        EXPECT_EQ(ladder->GetCurrentOffer()->OfferID(), "ladder_a");
        EXPECT_EQ(ladder->Count, 0);
        Stop();
    }
}

TEST_F(PeriodicOfferSelectorTest, PeriodsEndOnTheLocalGridOfTheirDuration)
{
    // Left runs to the next grid point, not for a full duration: 10:00 plus 14 hours is local
    // midnight. For seven days, Friday 10:00 plus 5 days and 14 hours is Thursday 12 March at
    // 00:00, so the weekly grid turns on Thursdays.
    struct Case
    {
        int Day, Hour;
        TimeSpan Duration;
        TimeSpan Left;
    };
    // 2026-03-04 is a Wednesday, 2026-03-06 a Friday; local time is two hours ahead of UTC.
    const Case cases[] = {
        {4, 10, TimeSpans::FromDays(1), TimeSpans::FromHours(14)},
        {4, 23, TimeSpans::FromDays(1), TimeSpans::FromHours(1)},
        {6, 10, TimeSpans::FromDays(7), TimeSpans::FromHours(5 * 24 + 14)},
    };
    for (const Case& c : cases)
    {
        // The hours in the cases are local, so the offset is taken off for the UTC clock: 10:00
        // becomes 08:00.
        clock().SetNow(sys_days{year{2026} / March / c.Day} + hours{c.Hour} - minutes{120});
        MakeLadder({1});
        ASSERT_TRUE(ladder->SetDuration(c.Duration));
        Start();
        ladder->Reset();
        EXPECT_EQ(PeriodLeft(), c.Left) << "day " << c.Day << " " << c.Hour << ":00";
        Stop();
    }
}

TEST_F(PeriodicOfferSelectorTest, AStartAfterThePeriodEndedResetsTheCountsAndAVariablePriceCountsItsVariable)
{
    // With a limit of 2, one purchase leaves "a" current, so the count going back to 0 is what
    // shows the reset.
    MakeLadder({2, 1});
    Start();
    EXPECT_EQ(Buy(), "ladder_a");
    Stop();
    // Longer than the one-day period, so its end is passed whatever the hour. No timer manager
    // exists meanwhile, which leaves it to the next Start to notice.
    clock().Advance(hours{30});
    Start();
    EXPECT_EQ(ladder->GetVariantPurchaseCount("ladder_a"), 0) << "the period ended while the game was closed";
    EXPECT_EQ(ladder->GetCurrentOffer()->OfferID(), "ladder_a");

    const auto tickets = Engine::MakeObject<IntVariable>();
    tickets->SetValue(2);
    auto byTickets = std::dynamic_pointer_cast<LadderStep>(ladder->Variants()[0]);
    byTickets->SetPricingData(std::make_shared<PricingData>(tickets, 1));
    EXPECT_EQ(byTickets->GetRemainingUsagesCount(99), 2) << "as many purchases as the variable's value";
    // Without any purchase, a value of 0 leaves step "a" no usages, and the ladder moves on to
    // "b".
    tickets->SetValue(0);
    EXPECT_EQ(ladder->GetCurrentOffer()->OfferID(), "ladder_b");
    // A negative value counts as no usages left rather than giving a negative count.
    tickets->SetValue(-3);
    EXPECT_EQ(byTickets->GetRemainingUsagesCount(0), 0);
}

TEST_F(PeriodicOfferSelectorTest, APeriodThatIsNotPositiveIsRefusedAtLoad)
{
    // Zero and minus one day are refused, one day is accepted. The default is also one day, so
    // Duration() ends the same for all three and the error count tells them apart.
    for (const char* duration : {"00:00:00", "-1.00:00:00", "1.00:00:00"})
    {
        // A new context for each duration, so its error count starts from zero.
        Engine::AssetLoadContext context(*database, Engine::TypeRegistry::Global(), "Ladder.json", nullptr);
        Ladder read;
        read.ReadFields(Engine::ParseJson(std::string(R"({"_Duration": {"_TimeSpan": ")") + duration + "\"}}"),
                        context);
        EXPECT_EQ(context.NonFatalErrorCount(), std::string(duration) == "1.00:00:00" ? 0 : 1) << duration;
        EXPECT_EQ(read.Duration(), TimeSpans::FromDays(1)) << duration;
    }
}

} // namespace
} // namespace Vesk::UniversalOffers::LadderTests
