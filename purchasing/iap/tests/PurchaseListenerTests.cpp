/*
 * Follows a finished purchase from the listener to the reward. PurchaseListener picks the entry
 * for a product and asks its resolver, and the answer decides between Complete and Pending. The
 * tests first use a scripted resolver to look at that choice alone, then the currency resolver on
 * its own, with and without its claim window, and at last both together as loaded from asset
 * files. Grants are checked through the coin balance, which starts at 100 in every test, so 150
 * means that the 50 coin offer was paid out once.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "currency/model/BaseCurrencyManager.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/testing/DataContainerTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Prefab.h"
#include "platform/diagnostics/Log.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "purchasing/PurchasingModule.h"
#include "purchasing/iap/GlobalCurrencyRewardResolver.h"
#include "purchasing/iap/PurchaseListener.h"
#include "purchasing/legacy_offers/AIAPOfferGenerator.h"
#include "purchasing/legacy_offers/BaseOfferManager.h"
#include "rewards/core/MultiRewardDefinition.h"
#include "rewards/currency/CurrencyRewardDefinition.h"
#include "rewards/currency/GlobalCurrencyClaimer.h"
#include "rewards/testing/RewardTestDoubles.h"
#include "view/windows/WindowController.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Purchasing::ListenerTests
{
namespace
{
using CurrencySystem::BaseCurrencyManager;
using CurrencySystem::CurrencyDefinitionInt;
using Engine::Purchasing::Product;
using Engine::Purchasing::PurchaseProcessingResult;
using Offers::Definitions::IAPOfferDefinition;
using Rewards::CurrencyRewards::CurrencyIntRewardDefinition;
using UpdateList = Rewards::CurrencyRewards::IGlobalCurrencyClaimer::UpdateList;

/// Answers as told and journals what it was asked.
class ScriptedResolver final : public APurchaseRewardResolver
{
public:
    // The name tells two resolvers of the same product apart in the claim event, and Grants may be
    // changed between purchases to turn a refusal into a grant.
    explicit ScriptedResolver(std::string name, bool grants = true) : Name(std::move(name)), Grants(grants) {}
    void OnPurchaseInitiated(const std::string& productID) override { Asked.push_back("initiated " + productID); }
    bool OnPurchaseCompleteUnvalidated(const Engine::Ptr<Product>& product) override
    {
        // Journalled before answering, so a refused purchase leaves the same trace as a granted
        // one.
        Asked.push_back("complete " + product->definition().id);
        return Grants;
    }
    void OnPurchaseFailed(const Engine::Ptr<Product>& product) override
    {
        Asked.push_back("failed " + product->definition().id);
    }
    std::string Name;
    bool Grants;
    // One entry per call, in call order, as a word and the product ID. The tests compare the whole
    // list, so an extra or missing call shows up too.
    std::vector<std::string> Asked;
};

/// A currency manager of coins (100), the global currency claimer and an offer manager whose store offers are
/// "coins50" (50 coins) and "mixed" (10 coins and a badge, which no wallet takes).
class PurchaseListenerTest : public Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterPurchasingModule(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
        currencies = Engine::GameObject::Create("Currencies")->AddComponent<BaseCurrencyManager>();
        // The definitions have to be in place before Load, which is when the manager is asked to
        // set itself up from them.
        currencies->m_CurrencyDefinitions = {coins};
        ASSERT_TRUE(currencies->Load(nullptr).IsCompletedSuccessfully());
        // The claimer is the service through which granted rewards reach the wallet.
        Engine::GameObject::Create("Claimers")->AddComponent<Rewards::CurrencyRewards::GlobalCurrencyClaimer>();
    }

    void TearDown() override
    {
        // Destroys the object at once and then drops the reference, so that the currency manager
        // is gone before the base teardown runs.
        Engine::DestroyImmediate(currencies->gameObject());
        currencies.reset();
        // The converter registry is global and outlives the test, so it is put back to its
        // defaults for the next one.
        Engine::TypeConverterRegistry::Global().ResetToDefaults();
        DataContainerFixture::TearDown();
    }

    // Not part of SetUp, because two tests need to act before or without an offer manager. Call it
    // once the coins are set up.
    void AddOfferManager()
    {
        auto mixed = Engine::MakeObject<Rewards::MultiRewardDefinition>();
        // Joins a reward the wallet takes with one it does not. That makes the offer claimable in
        // part, which is the case the resolver must refuse as a whole.
        mixed->RewardDefinitions = std::make_shared<Rewards::RewardDefinitionList>(
            Rewards::RewardDefinitionList{Engine::MakeObject<CurrencyIntRewardDefinition>(coins, 10),
                                          Engine::MakeObject<Rewards::Testing::NamedRewardDefinition>("badge")});
        auto generator = Engine::MakeObject<Offers::Generators::IAPOfferGenerator>();
        // The first element spells out the pair type, so that the braces of the second can be
        // converted to it.
        for (const auto& [id, reward] : {std::pair<std::string, Engine::Ptr<Rewards::Interface::IRewardDefinition>>{
                                             "coins50", Engine::MakeObject<CurrencyIntRewardDefinition>(coins, 50)},
                                         {"mixed", mixed}})
        {
            auto offer = Engine::MakeObject<IAPOfferDefinition>(id);
            offer->SetRewardDefinition(reward);
            generator->realCurrencyOffers.push_back(offer);
        }
        Engine::GameObject::Create("Offers")->AddComponent<Offers::BaseOfferManager>()->m_OfferGenerators = {generator};
    }

    static Engine::Ptr<Product> MakeProduct(const std::string& id)
    {
        // The same text serves as both IDs of the definition, and the metadata stays empty since
        // these tests look products up by ID.
        return Engine::MakeObject<Product>(Engine::Purchasing::ProductDefinition{id, id, {}},
                                           Engine::Purchasing::ProductMetadata{}, true);
    }
    static Engine::Ptr<RewardForPurchase> Entry(const std::string& id, Engine::Ptr<APurchaseRewardResolver> resolver)
    {
        auto entry = std::make_shared<RewardForPurchase>();
        // The ID is handed on as written, spaces included, so that a test can check how the
        // listener treats padding.
        entry->m_ProductID = ProductID(id);
        entry->m_RewardResolver = std::move(resolver);
        return entry;
    }
    // Reads the wallet through the currency manager, so it is valid only between SetUp and
    // TearDown.
    int32_t Coins() const { return currencies->GetCurrencyPocket<int32_t>(coins)->Value(); }

    // Created with the fixture object, before SetUp runs, because SetUp already hands it to the
    // manager. Each test gets its own fixture and with it a fresh currency of 100.
    Engine::Ptr<CurrencyDefinitionInt> coins = CurrencyTesting::MakeCurrency<CurrencyDefinitionInt>("coins", 100);
    Engine::Ptr<BaseCurrencyManager> currencies;
};

TEST_F(PurchaseListenerTest, TheFirstEntryOfAProductDecidesAndOnlyAGrantIsClaimed)
{
    auto listener = Engine::GameObject::Create("Listener")->AddComponent<PurchaseListener>();
    auto first = Engine::MakeObject<ScriptedResolver>("first", false);
    auto second = Engine::MakeObject<ScriptedResolver>("second");
    // Both entries mean product "x", one with padding. The first refuses and the second would
    // grant, so falling through to the second would be noticed.
    listener->m_PurchaseDefinitions = {Entry(" x ", first), Entry("x", second)};
    std::vector<std::string> claimed;
    listener->OnProductClaimedEvent().AddListener(
        [&claimed](const Engine::Ptr<Product>& product, const Engine::Ptr<RewardForPurchase>& entry) {
            // The cast is valid because each entry in this test was made with a ScriptedResolver.
            claimed.push_back(product->definition().id + " by " +
                              std::static_pointer_cast<ScriptedResolver>(entry->m_RewardResolver)->Name);
        });

    EXPECT_TRUE(listener->IsListeningToId("x")) << "looked up trimmed";
    EXPECT_FALSE(listener->IsListeningToId("y"));
    listener->OnPurchaseInitiated("x");
    // A refusal gives Pending and not Complete, so the purchase is not reported as finished while
    // its reward is still owed.
    EXPECT_EQ(listener->ProcessPurchase(MakeProduct("x")), PurchaseProcessingResult::Pending);
    listener->OnPurchaseFailed(MakeProduct("x"), Engine::Purchasing::PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(first->Asked, (std::vector<std::string>{"initiated x", "complete x", "failed x"}));
    // The second entry is not asked even after the first has refused; a refusal is final for that
    // call.
    EXPECT_TRUE(second->Asked.empty());
    EXPECT_TRUE(claimed.empty()) << "a refused grant is no claim";

    // The same product is processed again, now with a grant. The claim event fires once and names
    // the first entry.
    first->Grants = true;
    EXPECT_EQ(listener->ProcessPurchase(MakeProduct("x")), PurchaseProcessingResult::Complete);
    EXPECT_EQ(claimed, std::vector<std::string>{"x by first"});
    // No entry matches "y", so nothing could be granted and the purchase stays pending.
    EXPECT_EQ(listener->ProcessPurchase(MakeProduct("y")), PurchaseProcessingResult::Pending);
}

TEST_F(PurchaseListenerTest, TheCurrencyResolverGrantsOnlyWholeOffersAndNamesWhatIsMissing)
{
    auto resolver = Engine::MakeObject<GlobalCurrencyRewardResolver>();
    // Without the window the resolver claims the reward directly, which lets this test read the
    // balance right after the call.
    resolver->OpenClaimWindow = false;
    // There is no offer manager yet, so the resolver cannot find out what the product is worth and
    // has to refuse.
    EXPECT_FALSE(resolver->OnPurchaseCompleteUnvalidated(MakeProduct("coins50")));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[GlobalCurrencyRewardResolver] Unable to apply reward for "
                                                   "'coins50' - IOfferManager not found"),
              1);

    AddOfferManager();
    // One row per product; a null error means that no message is checked for that row.
    struct Case
    {
        const char* product;
        bool granted;
        int32_t coinsAfter;
        const char* error;
    };
    // The rows share one wallet and build on each other. "coins50" raises 100 to 150; "mixed" must
    // not add its 10 coins, or the balance would read 160; "gone" has no offer at all and leaves
    // 150 as well.
    for (const Case& c :
         {Case{"coins50", true, 150, nullptr},
          Case{"mixed", false, 150,
               "[GlobalCurrencyRewardResolver] Unable to Apply reward for 'mixed' - not fully claimable"},
          Case{"gone", false, 150,
               "[GlobalCurrencyRewardResolver] Unable to apply reward for 'gone' - offer definition not found"}})
    {
        EXPECT_EQ(resolver->OnPurchaseCompleteUnvalidated(MakeProduct(c.product)), c.granted) << c.product;
        EXPECT_EQ(Coins(), c.coinsAfter) << c.product;
        if (c.error != nullptr)
        {
            // Each message names its product, so the count of one is not disturbed by the errors
            // of other rows.
            EXPECT_EQ(log().Count(Engine::LogLevel::Error, c.error), 1) << c.product;
        }
    }
}

TEST_F(PurchaseListenerTest, WithTheClaimWindowAGrantOpensItWithTheUpdatedCurrencies)
{
    AddOfferManager();
    auto resolver = Engine::MakeObject<GlobalCurrencyRewardResolver>();
    // The window is wanted by default, and with no window manager the resolver refuses instead of
    // paying out silently. The balance of 100 below proves that nothing was granted on the way.
    EXPECT_FALSE(resolver->OnPurchaseCompleteUnvalidated(MakeProduct("coins50")));
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, "[GlobalCurrencyRewardResolver] Unable to Apply reward for "
                                                     "'coins50' WindowManager service is unavailable"),
              1);
    EXPECT_EQ(Coins(), 100);

    auto windows = Engine::GameObject::Create("Windows")->AddComponent<View::WindowManager>();
    ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
    resolver->ClaimWindowDefinition = Engine::MakeObject<View::WindowDefinition>();
    resolver->ClaimWindowDefinition->SetUniqueID("Claim");
    // The prefab is built by code. Its controller takes an UpdateList as context, the same type
    // that the event listener below tries to read.
    resolver->ClaimWindowDefinition->SetPrefab(
        Engine::Prefab::FromFiller("Claim", [](const Engine::Ptr<Engine::GameObject>& top) {
            top->AddComponent<View::WindowController<Engine::Ptr<UpdateList>>>();
        }));
    Engine::Ptr<UpdateList> shown;
    windows->WindowEventSignal().AddListener(
        [&shown](View::WindowEventType type, const Engine::Ptr<View::WindowDetail>& detail) {
            // Captures the context while the window opens. If it held another type, shown would
            // stay null and the assertion further down would stop the test.
            if (type == View::WindowEventType::Opening)
                detail->Context().TryGet(shown);
        });

    // The offer that cannot be claimed in full is tried first, while no window has been opened, so
    // the closed window afterwards is a sure sign of the refusal.
    EXPECT_FALSE(resolver->OnPurchaseCompleteUnvalidated(MakeProduct("mixed")));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[ClaimWindowController] Unable to claim all rewards"), 1);
    EXPECT_FALSE(windows->IsWindowOpened(resolver->ClaimWindowDefinition));

    EXPECT_TRUE(resolver->OnPurchaseCompleteUnvalidated(MakeProduct("coins50")));
    // Gives the window time to open, as the grant itself returns before these checks.
    Step(3);
    EXPECT_EQ(Coins(), 150);
    EXPECT_TRUE(windows->IsWindowOpened(resolver->ClaimWindowDefinition));
    ASSERT_NE(shown, nullptr);
    // One currency changed, so the list holds one update. The size is asserted because the next
    // line reads its first element.
    ASSERT_EQ(shown->size(), 1u);
    EXPECT_EQ((*shown)[0]->CurrencyPocket()->Definition(), coins);
}

TEST_F(PurchaseListenerTest, AnAuthoredListenerGrantsThroughItsAuthoredResolver)
{
    const auto content = dataFolder() / "content";
    std::filesystem::create_directories(content);
    // The stream is a temporary that closes at the end of the statement, so the file is fully
    // written before the database reads it.
    std::ofstream(content / "Resolver.json") << R"({"$type": "Vesk.Purchasing.GlobalCurrencyRewardResolver",
        "guid": "g-resolver", "OpenClaimWindow": false})";
    // The listener refers to the resolver by guid, and its product ID is padded so that trimming
    // is tested on loaded data as well.
    std::ofstream(content / "Listener.json") << R"({"$type": "Engine.Prefab", "guid": "g-listener", "root": {
        "name": "Listener", "components": [{"$type": "Vesk.Purchasing.PurchaseListener", "_PurchaseDefinitions": [
          {"_ProductID": {"_ID": " coins50 "}, "_RewardResolver": {"$ref": "g-resolver"}}]}]}})";
    Engine::AssetDatabase database(content);
    database.LoadAll();
    AddOfferManager();
    const auto copy = Engine::Instantiate(database.Get<Engine::Prefab>("g-listener"));
    ASSERT_TRUE(copy);
    // The loader logs this fragment for keys it does not know, so its absence shows that the names
    // in both files match the registered fields.
    EXPECT_FALSE(log().ContainsFragment("unknown field"));
    const auto listener = copy->GetComponent<PurchaseListener>();
    // The whole chain in one call: the authored ID matches, the referenced resolver grants 50
    // coins and the listener answers Complete.
    EXPECT_EQ(listener->ProcessPurchase(MakeProduct("coins50")), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Coins(), 150) << "granted without the claim window";
    // The copy uses the resolver asset, so it is destroyed before the database lets go of its
    // assets.
    Engine::DestroyImmediate(copy);
    database.Clear();
}

} // namespace
} // namespace Vesk::Purchasing::ListenerTests
