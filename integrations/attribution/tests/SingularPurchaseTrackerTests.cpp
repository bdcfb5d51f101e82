#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "integrations/attribution/PurchasingSingularUtils.h"
#include "integrations/attribution/SingularPurchaseTracker.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/RecordingSingularSdk.h"

namespace Vesk::External::Singular::PurchaseTrackerTests
{
namespace
{

using Engine::Purchasing::Product;
using Engine::Testing::RecordingSingularSdk;
using GameTests::AGame;
using Purchasing::LocallyInitiatedPurchases::ILocallyInitiatedPurchases;

/// The claimed purchases, raised by the test.
class ClaimedPurchases final : public Engine::Object, public ILocallyInitiatedPurchases
{
public:
    Engine::Signal<Engine::Ptr<Product>>& OnLocallyInitializedPurchaseClaimed() override { return Claimed; }
    Engine::Signal<Engine::Ptr<Product>>& OnRestorePurchaseClaimed() override { return Restored; }
    // The tracker listens to the two signals and does not ask this question, so a fixed answer is
    // enough.
    bool IsLocallyInitiatedPurchase(const std::string&) override { return false; }
    bool IsLocallyInitiatedPurchase(const Engine::Ptr<Product>&) override { return false; }

    Engine::Signal<Engine::Ptr<Product>> Claimed;
    Engine::Signal<Engine::Ptr<Product>> Restored;
};

/// A 4.99 EUR product, with the store's receipt when one is given; no currency means the store did not describe it.
Engine::Ptr<Product> MakeProduct(std::optional<std::string> receipt = std::nullopt, std::string currency = "EUR")
{
    Engine::Purchasing::ProductMetadata metadata;
    metadata.localizedPriceString = "4,99 €";
    metadata.isoCurrencyCode = std::move(currency);
    // 499 with two decimal places, that is 4.99.
    metadata.localizedPrice = Engine::Decimal(499, 2);
    auto product =
        Engine::MakeObject<Product>(Engine::Purchasing::ProductDefinition{"gems.small", "gems.small"}, metadata, true);
    // Only a product given a receipt takes the event path of the custom report; the others take
    // the plain revenue path.
    if (receipt)
        product->SetPurchase(*receipt, "transaction-1");
    return product;
}

// A raw literal, so the backslashes stay as typed: the payload holds an "n" after two, one and
// four of them. Cleaning has to remove all three forms and leave "abcd".
constexpr const char* RECEIPT = R"({"Payload":"a\\nb\nc\\\\nd","signature":"sig"})";

class SingularPurchaseTrackerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        Engine::SingularSdk::SetCurrent(sdk);
        // The USD entry comes first on purpose for the lookup: taking the first tax instead of the
        // product's own would give 4.99 * 0.7 * 0.9 = 3.14 rather than 2.79.
        charges->SetGooglePlayCut(30.0f);
        charges->TaxCuts().push_back({"USD", 10.0f});
        charges->TaxCuts().push_back({"EUR", 20.0f});
    }
    void TearDown() override
    {
        Engine::SingularSdk::SetCurrent(nullptr);
        GameFixture::TearDown();
    }
    // Leaving out the charges makes the net revenue unavailable, which leads to the gross
    // fallback.
    Engine::Ptr<SingularPurchaseTracker> MakeTracker(bool withCharges = true)
    {
        auto created = Engine::GameObject::Create("Tracker")->AddComponent<SingularPurchaseTracker>();
        if (withCharges)
            created->SetIAPCharges(charges);
        return created;
    }

    std::shared_ptr<RecordingSingularSdk> sdk = std::make_shared<RecordingSingularSdk>();
    Engine::Ptr<ClaimedPurchases> purchases = Engine::MakeObject<ClaimedPurchases>();
    Engine::Ptr<Purchasing::IAPCharges::IAPChargesDefinition> charges =
        Engine::MakeObject<Purchasing::IAPCharges::IAPChargesDefinition>();
};

TEST_F(SingularPurchaseTrackerTest, TheNetRevenueIsThePriceLessTheStoreCutAndTheCurrencysTaxToTheCent)
{
    auto tracker = MakeTracker();
    tracker->SetAddNetRevenueAttribute(true);
    // With replacement off, the claim goes to the SDK's own purchase call, where the attributes
    // can be checked directly.
    tracker->SetReplaceOriginalRevenueWithNetRevenue(false);
    // 4.99 less 30 % is 3.493, less 20 % is 2.7944, rounded to 2.79. The service is not needed for
    // this, since NetRevenue depends only on the charges and the product.
    EXPECT_EQ(tracker->NetRevenue(*MakeProduct()), 2.79);
    AGame::RegisterService<ILocallyInitiatedPurchases>(purchases);
    purchases->Claimed.Dispatch(MakeProduct());
    ASSERT_EQ(sdk->Purchases.size(), 1u);
    // The gross attribute is there without being set, because it is on by default.
    EXPECT_EQ(sdk->Purchases[0].Attributes,
              (Engine::SingularAttributes{{"sandbox", false}, {"net_r", 2.79}, {"gross_r", 4.99}}));
    EXPECT_FALSE(sdk->Purchases[0].Restored);
}

TEST_F(SingularPurchaseTrackerTest, EachClaimGoesToTheReportItsSettingsAndReceiptChoose)
{
    struct Case
    {
        bool restored;
        bool trackRestored;
        bool replace;
        bool withReceipt;
        // The SDK calls expected for this one claim; an empty list means that nothing is reported.
        std::vector<std::string> calls;
        double revenue; // of the custom revenue report, or "r" of the receipt event
    };
    // New purchases report 2.79 and the receipt decides between an event and plain revenue.
    // Restored ones take the same paths with 0. With replacement off, the product itself is sent,
    // and with restored tracking off nothing is.
    const std::vector<Case> cases{
        {false, true, true, false, {"revenue __iap__"}, 2.79},    {false, true, true, true, {"event __iap__"}, 2.79},
        {true, true, true, true, {"event __iap__"}, 0.0},         {true, true, true, false, {"revenue __iap__"}, 0.0},
        {true, true, false, false, {"purchase gems.small"}, 0.0}, {true, false, true, true, {}, 0.0},
    };
    // The service registers after the tracker: the tracker waits for it.
    auto tracker = MakeTracker();
    AGame::RegisterService<ILocallyInitiatedPurchases>(purchases);
    // The recording SDK is cleared by assigning to the object in place; it has to remain the same
    // object, because the fixture made it the current SDK.
    for (size_t i = 0; i < cases.size(); ++i)
    {
        *sdk = RecordingSingularSdk();
        tracker->SetTrackRestoredPurchase(cases[i].trackRestored);
        tracker->SetReplaceOriginalRevenueWithNetRevenue(cases[i].replace);
        auto product = MakeProduct(cases[i].withReceipt ? std::optional<std::string>(RECEIPT) : std::nullopt);
        (cases[i].restored ? purchases->Restored : purchases->Claimed).Dispatch(product);
        EXPECT_EQ(sdk->Calls, cases[i].calls) << "case " << i;
        if (!sdk->Revenues.empty())
        {
            // The record lists are checked only when filled, since each case fills at most one of
            // them; the comparison of calls above already proves which one.
            EXPECT_EQ(sdk->Revenues[0].CurrencyIsoCode, "EUR") << "case " << i;
            EXPECT_EQ(sdk->Revenues[0].Amount, cases[i].revenue) << "case " << i;
        }
        if (!sdk->Events.empty())
        {
            // In the event form the revenue is the "r" attribute, not a separate amount.
            EXPECT_EQ(sdk->Events[0].Attributes->at("r"), Engine::SingularValue(cases[i].revenue)) << "case " << i;
        }
        if (!sdk->Purchases.empty())
        {
            // The only case that reaches the SDK's own purchase call is a restored one.
            EXPECT_TRUE(sdk->Purchases[0].Restored) << "case " << i;
        }
    }
    // Destroying the tracker must remove both listeners, as the service outlives it.
    Engine::DestroyImmediate(tracker->gameObject());
    EXPECT_FALSE(purchases->Claimed.HasListeners());
    EXPECT_FALSE(purchases->Restored.HasListeners());
}

TEST_F(SingularPurchaseTrackerTest, AReceiptAddsTheSignatureProductAndCleanedReceipt)
{
    const auto product = MakeProduct(std::string(RECEIPT));
    // The given attributes are kept and the receipt's are added to them: "r" takes the revenue
    // argument, "pk" the product ID and "pcc" the currency.
    const Engine::SingularAttributes attributes =
        PurchasingSingularUtils::AndroidPurchaseAttributes(*product, {{"sandbox", false}, {"gross_r", 4.99}}, 2.79);
    EXPECT_EQ(attributes,
              (Engine::SingularAttributes{{"sandbox", false},
                                          {"gross_r", 4.99},
                                          {"receipt_signature", std::string("sig")},
                                          {"pk", std::string("gems.small")},
                                          {"receipt", std::string(R"({"Payload":"abcd","signature":"sig"})")},
                                          {"is_revenue_event", true},
                                          {"r", 2.79},
                                          {"pcc", std::string("EUR")}}));

    Engine::LogCapture capture;
    // A receipt that is not JSON does not stop the report: it is sent unchanged, without a
    // signature, and an error is logged.
    const Engine::SingularAttributes unreadable =
        PurchasingSingularUtils::AndroidPurchaseAttributes(*MakeProduct(std::string("not json")), {}, 1.0);
    EXPECT_FALSE(unreadable.contains("receipt_signature"));
    EXPECT_EQ(unreadable.at("receipt"), Engine::SingularValue(std::string("not json")));
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"[SingularPurchaseTracker] The store receipt of 'gems.small' "
                                                         "is not a JSON object; it is sent without its signature"});
}

TEST_F(SingularPurchaseTrackerTest, WithoutChargesTheGrossPriceIsReportedAndThatIsToldOnce)
{
    auto tracker = MakeTracker(false);
    tracker->SetAddNetRevenueAttribute(true);
    AGame::RegisterService<ILocallyInitiatedPurchases>(purchases);
    Engine::LogCapture capture;
    // Two claims, one without and one with a receipt, so both custom forms are seen to use the
    // gross price.
    purchases->Claimed.Dispatch(MakeProduct());
    purchases->Claimed.Dispatch(MakeProduct(std::string(RECEIPT)));
    ASSERT_EQ(sdk->Revenues.size(), 1u);
    EXPECT_EQ(sdk->Revenues[0].Amount, 4.99);
    ASSERT_EQ(sdk->Events.size(), 1u);
    EXPECT_EQ(sdk->Events[0].Attributes->at("r"), Engine::SingularValue(4.99));
    // The attribute stays 0 while "r" is 4.99: the gross price replaces the reported revenue only.
    EXPECT_EQ(sdk->Events[0].Attributes->at("net_r"), Engine::SingularValue(0.0));
    // A single warning for two claims shows that it is not repeated.
    EXPECT_EQ(capture.Warnings(), std::vector<std::string>{"[SingularPurchaseTracker] No IAP charges to compute the "
                                                           "net revenue; purchases are reported with their gross "
                                                           "price"});

    // A product the store did not describe has no price to fall back on.
    purchases->Claimed.Dispatch(MakeProduct(std::nullopt, ""));
    // Without a receipt this claim is a plain revenue call, so it is the second entry there.
    ASSERT_EQ(sdk->Revenues.size(), 2u);
    EXPECT_EQ(sdk->Revenues[1].Amount, 0.0);
}

TEST_F(SingularPurchaseTrackerTest, TheUtilityReportsAPurchaseAsNoSandboxAndNotRestored)
{
    PurchasingSingularUtils::ValidateAndSendInAppPurchase(MakeProduct());
    // A null product sends nothing, so the count below stays at one.
    PurchasingSingularUtils::ValidateAndSendInAppPurchase(nullptr);
    ASSERT_EQ(sdk->Purchases.size(), 1u);
    EXPECT_EQ(sdk->Purchases[0].Attributes, (Engine::SingularAttributes{{"sandbox", false}}));
    EXPECT_FALSE(sdk->Purchases[0].Restored);
}

} // namespace
} // namespace Vesk::External::Singular::PurchaseTrackerTests
