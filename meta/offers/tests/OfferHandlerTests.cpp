/*
 * Runs the game's offer handlers against a scripted video, a ticket balance and a reward claimer,
 * and checks what the caller hears, what is granted and what is spent. Each test makes its
 * handlers and offers, passes the handlers to LoadOffers and then buys. Results collect in
 * `results` and announced purchases in `bought`, so the order of purchases within a test matters.
 * The player starts with 100 coins, which the expected balances build on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta/offers/handlers/AdvertWithSkipOfferHandler.h"
#include "meta/offers/handlers/OfferHandlers.h"
#include "meta/testing/OffersTestSupport.h"

namespace Cogfront::OfferHandlerTests
{
namespace
{

using Vesk::UniversalOffers::OfferPurchaseFailureReason;
using Vesk::UniversalOffers::PurchaseContext;
using Vesk::UniversalOffers::PurchaseState;
using Strings = std::vector<std::string>;

class GameOfferHandlerTest : public Testing::OffersFixture
{
protected:
    template <class H> Engine::Ptr<H> Handler(const std::string& name)
    {
        return Engine::GameObject::Create(name)->AddComponent<H>();
    }
    Engine::Ptr<IOfferDefinition> Current(const Engine::Ptr<OfferDefinitionProvider>& provider) const
    {
        // Asked anew for each purchase, since the provider decides which offer is current.
        return provider->GetCurrentOffer();
    }
    Engine::Ptr<OfferDefinitionProvider> AdvertOffer(const std::string& id, int32_t advertCount)
    {
        auto pricing = Priced(PricingType::Advert);
        pricing->SetAdvertCount(advertCount);
        return MakeOffer(id, pricing, Bundle(10, 0));
    }
    std::string Describe(const Vesk::UniversalOffers::Testing::ContextPtr& result) const
    {
        if (!result)
            return "none";
        // Both tables are indexed by the enum's number, so their order must follow the enums. The
        // texts are the tests' own: ExistingPurchasePending reads "ExistingPending" here.
        static const char* states[] = {"Undefined", "Pending", "Success", "Failed"};
        static const char* reasons[] = {"None",           "Unknown",          "InsufficientFunds", "ExistingPending",
                                        "VideoNotLoaded", "InvalidOfferType", "ClaimFailed"};
        return std::string(states[static_cast<int>(result->State())]) + " " +
               reasons[static_cast<int>(result->FailureReason())];
    }
    std::string Last() const { return results.empty() ? "nothing" : Describe(results.back()); }
    /// The video shows and hides; then the frames pass (0.5 s are 30 frames).
    void Hide(int frames)
    {
        // The handler ignores the change to visible; only the change to hidden starts the close
        // delay. Hide(20) therefore stays within the delay and Hide(40) goes past it.
        Video()->ReportVisible(true);
        Video()->ReportVisible(false);
        Step(frames);
    }
    bool LoggedUnableToApply(const std::string& id)
    {
        return WasLogged(Engine::LogLevel::Error, "[PurchaseHandler] Unable to Apply reward for '" + id + "'");
    }
};

TEST_F(GameOfferHandlerTest, EachHandlerRefusesWhatItCannotBuy)
{
    const auto free = Handler<FreeCurrencyOfferHandler>("Free");
    const auto coinsHandler = Handler<VirtualCurrencyOfferHandler>("Coins");
    const auto advert = Handler<AdvertWithSkipOfferHandler>("Advert");
    const auto gift = MakeOffer("gift", Priced(PricingType::Free), Bundle(1, 0));
    gift->m_OneTimePurchase = true;
    const auto dear = MakeOffer(
        "dear", std::make_shared<PricingData>(Vesk::CurrencySystem::CurrencyAmount<>::CreateNew<int32_t>(coins, 500)),
        Bundle(1, 0));
    const auto watch = AdvertOffer("watch", 1);
    LoadOffers({free, coinsHandler, advert});
    // The video refuses to start, which gives the advert handler its VideoNotLoaded case.
    Video()->Starts = false;
    // Not an IOffer, so it passes the free handler's common check and is refused only in the claim
    // step.
    const auto plain = Vesk::UniversalOffers::Testing::HandlerFixture::Offer("plain", Priced(PricingType::Free));

    struct Case
    {
        Engine::Ptr<Vesk::UniversalOffers::Handlers::AOfferHandler<>> handler;
        Engine::Ptr<Vesk::UniversalOffers::IBaseOffer> offer;
        std::string expected;
    };
    // The offers are fetched while this list is built, before the first purchase. The order
    // counts: the one-time gift succeeds first and is refused the second time because it has been
    // bought by then. The dear offer costs 500 of the player's 100 coins.
    const std::vector<Case> cases = {
        {free, nullptr, "Failed Unknown"},
        {free, Current(watch), "Failed Unknown"},
        {advert, Current(gift), "Failed Unknown"},
        {free, plain, "Failed InvalidOfferType"},
        {coinsHandler, Current(dear), "Failed InsufficientFunds"},
        {advert, Current(watch), "Failed VideoNotLoaded"},
        {free, Current(gift), "Success None"},
        {free, Current(gift), "Failed Unknown"},
    };
    for (const auto& [handler, offer, expected] : cases)
    {
        Buy(handler, offer);
        EXPECT_EQ(Last(), expected) << (offer ? offer->OfferID() : "no offer");
    }
    EXPECT_EQ(bought, Strings{"gift with shop"});
    // 100 coins and the single one from the gift; none of the refusals changed the balance.
    EXPECT_EQ(Coins(), 101);
}

TEST_F(GameOfferHandlerTest, AFailedClaimIsReportedGrantsNothingAndSpendsNothing)
{
    const auto coinsHandler = Handler<VirtualCurrencyOfferHandler>("Coins");
    const auto free = Handler<FreeCurrencyOfferHandler>("Free");
    const auto priced = MakeOffer(
        "priced", std::make_shared<PricingData>(Vesk::CurrencySystem::CurrencyAmount<>::CreateNew<int32_t>(coins, 30)),
        Bundle(5, 0));
    const auto gift = MakeOffer("gift", Priced(PricingType::Free), Bundle(5, 0));
    LoadOffers({coinsHandler, free});
    // Destroyed after loading, so that the handlers pass their checks and fail only when the
    // reward is to be claimed.
    Engine::DestroyImmediate(claimer->gameObject());
    Buy(coinsHandler, Current(priced));
    Buy(free, Current(gift));
    EXPECT_EQ(Coins(), 100) << "nothing spent";
    EXPECT_TRUE(bought.empty());
    // A failed claim reaches the caller as null, unlike a refused purchase, which brings a context
    // in the Failed state.
    EXPECT_EQ(results, (std::vector<Vesk::UniversalOffers::Testing::ContextPtr>{nullptr, nullptr}));
    EXPECT_TRUE(LoggedUnableToApply("priced"));
    EXPECT_TRUE(LoggedUnableToApply("gift"));
    EXPECT_EQ(offerManager->OfferPurchasedCount("priced"), 0);
}

TEST_F(GameOfferHandlerTest, AThreeAdvertOfferNeedsThreeVideosAndResetsItsCount)
{
    const auto advert = Handler<AdvertWithSkipOfferHandler>("Advert");
    const auto chest = AdvertOffer("chest", 3);
    LoadOffers({advert});
    for (int video = 1; video <= 3; ++video)
    {
        Buy(advert, Current(chest));
        EXPECT_EQ(Last(), "Success None") << "the video started";
        Video()->ReportCompleted();
        // Gives 1, 2 and 0: the third video reaches the count, which starts again as the reward is
        // claimed.
        EXPECT_EQ(Watched("chest"), video % 3);
        // Ends the first two purchases through the close delay. The third was already ended by its
        // claim, so its closing window is ignored.
        Hide(40);
        EXPECT_TRUE(advert->CurrentLocationID().empty());
    }
    EXPECT_EQ(bought, Strings{"chest with shop"});
    // The 10 coins are granted once for three videos, not once for each.
    EXPECT_EQ(Coins(), 110);
}

TEST_F(GameOfferHandlerTest, ACompletionCountsForItsLocationUntilTheCloseDelayHasPassed)
{
    const auto advert = Handler<AdvertWithSkipOfferHandler>("Advert");
    const auto watch = AdvertOffer("watch", 1);
    LoadOffers({advert});
    Buy(advert, Current(watch));
    // The pending purchase blocks a second one even for another location.
    Buy(advert, Current(watch), "other");
    EXPECT_EQ(Last(), "Failed ExistingPending");
    // A completion for a location other than the current "shop" is logged and not counted.
    Video()->LocationID = "elsewhere";
    Video()->ReportCompleted();
    EXPECT_TRUE(
        WasLogged(Engine::LogLevel::Error, "Advert location IDs dont match! current shop, received: elsewhere"));
    EXPECT_EQ(advert->CurrentLocationID(), "shop") << "the purchase stays open";
    Video()->LocationID = "shop";
    // 20 of the 30 frames pass, so the purchase is still open when the completion arrives after
    // the window has closed.
    Hide(20);
    Video()->ReportCompleted();
    EXPECT_EQ(bought, Strings{"watch with shop"}) << "within the close delay";
    EXPECT_TRUE(advert->CurrentLocationID().empty());

    Buy(advert, Current(watch));
    // 40 frames exceed the delay, the location ID is cleared, and the completion that follows is
    // dropped without a grant.
    Hide(40);
    Video()->ReportCompleted();
    EXPECT_EQ(bought.size(), 1u) << "after the close delay";
    Buy(advert, Current(watch));
    // No frames are stepped afterwards: a failed display ends the purchase at once.
    Video()->ReportFailed(nullptr);
    EXPECT_TRUE(advert->CurrentLocationID().empty()) << "a failed display ends the purchase";
}

TEST_F(GameOfferHandlerTest, ATicketPaysWithoutAVideoUnlessTheDisplayAskedForTheVideo)
{
    // Made before the handler, which looks the ticket service up once in Initialize and not again
    // at purchase.
    MakeSkipits(2);
    const auto advert = Handler<AdvertWithSkipOfferHandler>("Advert");
    const auto watch = AdvertOffer("watch", 1);
    watch->m_ClaimMetaData = Engine::MakeObject<ClaimMetaData>();
    LoadOffers({advert});
    Buy(advert, Current(watch));
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(bought, Strings{"watch with shop"});
    EXPECT_EQ(Last(), "Success None") << "the caller hears the granted ticket purchase";
    // A ticket purchase reports once, after its claim has answered, and not also when it starts.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(advert->CurrentLocationID().empty());

    watch->m_ClaimMetaData->SetAdSkipOverride(AdSkipOverride::Video);
    Buy(advert, Current(watch));
    EXPECT_EQ(Tickets(), 1) << "the video is shown though a ticket is held";
    EXPECT_EQ(advert->CurrentLocationID(), "shop");
    Video()->ReportCompleted();
    EXPECT_EQ(bought.size(), 2u);

    SetTickets(0);
    // With no ticket left and a video that will not start, VideoNotLoaded proves that the purchase
    // went on to the video. Had the ticket way been taken, the reason would be InsufficientFunds.
    Video()->Starts = false;
    watch->m_ClaimMetaData->SetAdSkipOverride(AdSkipOverride::NoOverride);
    Buy(advert, Current(watch));
    EXPECT_EQ(Last(), "Failed VideoNotLoaded") << "no ticket: the video";
}

TEST_F(GameOfferHandlerTest, ATicketTowardsASeveralAdvertOfferEndsItsPurchase)
{
    MakeSkipits(1);
    const auto advert = Handler<AdvertWithSkipOfferHandler>("Advert");
    // Two adverts are needed and one ticket is held, so no claim is made for the ticket. The
    // purchase must still end, as no video window will close it.
    const auto chest = AdvertOffer("chest", 2);
    LoadOffers({advert});
    Buy(advert, Current(chest));
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(Watched("chest"), 1) << "the ticket counts as one advert";
    EXPECT_TRUE(advert->CurrentLocationID().empty());
    EXPECT_EQ(Last(), "Success None");

    Buy(advert, Current(chest));
    EXPECT_EQ(Last(), "Success None") << "the next purchase is not blocked: its video shows";
    // The second advert, this time a video, completes the count of two and brings the only grant.
    Video()->ReportCompleted();
    EXPECT_EQ(bought, Strings{"chest with shop"});
}

TEST_F(GameOfferHandlerTest, AFailedTicketClaimGivesTheTicketBack)
{
    MakeSkipits(1);
    const auto advert = Handler<AdvertWithSkipOfferHandler>("Advert");
    const auto watch = AdvertOffer("watch", 1);
    LoadOffers({advert});
    Engine::DestroyImmediate(claimer->gameObject());
    Buy(advert, Current(watch));
    // The ticket was spent before the claim and handed back when the claim failed, so the balance
    // is 1 again.
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(Last(), "none");
    EXPECT_TRUE(LoggedUnableToApply("watch"));
    EXPECT_TRUE(bought.empty());
    EXPECT_TRUE(advert->CurrentLocationID().empty());
}

} // namespace
} // namespace Cogfront::OfferHandlerTests
