/*
 * Checks that purchasing assets written as JSON arrive in the live objects with their authored
 * values. Each test writes files into a content folder, loads them all into an asset database,
 * then instantiates prefabs and reads the fields of their components. Files refer to each other by
 * guid, so everything a reference needs must be written before the database loads.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Prefab.h"
#include "platform/diagnostics/Log.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "purchasing/PurchasingModule.h"
#include "purchasing/iap/IAPOfferPurchaseButton.h"
#include "purchasing/iap/VCOfferExchangeButton.h"
#include "purchasing/legacy_offers/BaseOfferManager.h"
#include "view/windows/WindowDefinition.h"

namespace Vesk::Purchasing::ViewAuthoringTests
{
namespace
{

class PurchaseViewAuthoringTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        // The "$type" names in the files are looked up among the registered types, so this comes
        // before anything is loaded.
        RegisterPurchasingModule(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
        // Only names the folder here; the assets are read when a test calls LoadAll after its
        // writes.
        database = std::make_unique<Engine::AssetDatabase>(dataFolder() / "content");
    }
    void TearDown() override
    {
        // The assets are released while the game of the fixture still exists, and the database
        // goes before its folder's owner.
        database->Clear();
        database.reset();
        GameFixture::TearDown();
    }
    void Write(const std::string& path, const std::string& text) const
    {
        const auto full = dataFolder() / "content" / path;
        std::filesystem::create_directories(full.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and complete when the database reads it.
        std::ofstream(full) << text;
    }
    // Instantiates the prefab and looks for the component on the root of the copy. Null means
    // either that there was no copy or that its root lacks the component.
    template <class T> Engine::Ptr<T> Copy(const std::string& key) const
    {
        const auto copy = Engine::Instantiate(database->Get<Engine::Prefab>(key));
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    std::unique_ptr<Engine::AssetDatabase> database;
};

TEST_F(PurchaseViewAuthoringTest, TheOfferManagerAndTheOfferViewsReadTheirAuthoredFields)
{
    Write("Coins.json", R"({"$type": "Vesk.CurrencySystem.CurrencyDefinitionInt", "guid": "g-coins",
        "_UniqueID": "coins"})");
    Write("Claim.json", R"({"$type": "Vesk.View.WindowDefinition", "guid": "g-claim", "_UniqueID": "Claim"})");
    Write("Single.json", R"({"$type": "Vesk.View.WindowDefinition", "guid": "g-single", "_UniqueID": "Single"})");
    Write("Exchanges.json", R"({"$type": "Vesk.Offers.Generators.VirtualCurrencyOfferGenerator", "guid": "g-swaps",
      "virtualCurrencyOffers": [{"$type": "Vesk.Offers.Definitions.VirtualCurrencyOfferDefinition", "ID": "swap",
        "Price": {"_currencyDefinition": {"$ref": "g-coins"}, "_value": 30},
        "RewDef": {"$type": "Vesk.Rewards.CurrencyRewards.CurrencyIntRewardDefinition",
                   "_currencyDefinition": {"$ref": "g-coins"}, "_value": 1}}]})");
    Write("Store.json", R"({"$type": "Vesk.Offers.Generators.IAPOfferGenerator", "guid": "g-store"})");
    // No file has the guid "g-gone", so of the two generators listed just one can be resolved.
    Write("Offers.json", R"({"$type": "Engine.Prefab", "guid": "g-offers", "root": {"name": "Offers", "components": [
        {"$type": "Vesk.Offers.BaseOfferManager", "_singleOfferWindow": {"$ref": "g-single"},
         "_claimWindow": {"$ref": "g-claim"}, "OfferGenerators": [{"$ref": "g-swaps"}, {"$ref": "g-gone"}],
         "CurrencyOfferGenerators": [{"$ref": "g-store"}]}]}})");
    // The product ID is written with spaces around it to show that they are trimmed: " pack " is
    // read as "pack". The two components sit on children, so the test finds them by searching
    // below the root.
    Write("Views.json", R"({"$type": "Engine.Prefab", "guid": "g-views", "root": {"name": "Views", "children": [
        {"name": "Buy", "components": [{"$type": "Engine.Button"},
          {"$type": "Vesk.Purchasing.Display.Buttons.IAPOfferPurchaseButton", "_productID": {"_ID": " pack "},
           "UninteractiveWhenPurchasing": false, "ShowInstance": false}]},
        {"name": "Swap", "components": [{"$type": "Engine.Button"},
          {"$type": "Vesk.Purchasing.Display.Buttons.VCOfferExchangeButton", "_exchangeOfferID": "swap",
           "CreateAndShowInstance": true, "RecreateInstance": true, "OpenClaimWindow": false,
           "ClaimWindowDefinition": {"$ref": "g-claim"}}]}]}})");
    database->LoadAll();

    // The offer manager is in the scene before the views are made, and the swap view further down
    // shows the offer "swap" that this manager knows.
    const auto offers = Copy<Offers::BaseOfferManager>("g-offers");
    ASSERT_TRUE(offers);
    EXPECT_EQ(offers->_singleOfferWindow, database->Get<View::WindowDefinition>("g-single"));
    EXPECT_EQ(offers->_claimWindow, database->Get<View::WindowDefinition>("g-claim"));
    EXPECT_EQ(offers->m_OfferGenerators.size(), 1u) << "the dangling generator is left out";
    EXPECT_EQ(offers->m_CurrencyOfferGenerators.size(), 1u);
    ASSERT_NE(offers->GetVirtualCurrencyOffer("swap"), nullptr);

    const auto views = Engine::Instantiate(database->Get<Engine::Prefab>("g-views"));
    ASSERT_TRUE(views);
    // Checked after both prefabs exist, so a key that no component reads would have been logged by
    // now.
    EXPECT_FALSE(log().ContainsFragment("unknown field")) << "every authored key is read";
    const auto buy = views->GetComponentInChildren<Display::Buttons::IAPOfferPurchaseButton>();
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->ProductID(), "pack");
    EXPECT_FALSE(buy->UninteractiveWhenPurchasing);
    EXPECT_FALSE(buy->ShowInstance);
    const auto swap = views->GetComponentInChildren<Display::Buttons::VCOfferExchangeButton>();
    ASSERT_TRUE(swap);
    EXPECT_EQ(swap->ExchangeOfferID(), "swap");
    EXPECT_TRUE(swap->CreateAndShowInstance);
    EXPECT_TRUE(swap->RecreateInstance);
    EXPECT_FALSE(swap->OpenClaimWindow);
    EXPECT_EQ(swap->ClaimWindowDefinition, database->Get<View::WindowDefinition>("g-claim"));
    EXPECT_NE(swap->OfferInstance(), nullptr) << "shown with the authored offer's fresh instance";
    // The 30 is the offer's price in Exchanges.json; its reward in the same currency is 1, so
    // mixing up the two would show.
    EXPECT_EQ(swap->Price()->GetValue<int32_t>(), 30);
}

} // namespace
} // namespace Vesk::Purchasing::ViewAuthoringTests
