/*
 * Checks how product IDs and per-store overrides behave from authoring to the store: an item keeps
 * its text as typed, and conversion trims it. Validation reports IDs that trimming would change or
 * leave empty. Each test builds its own values, so they can run in any order.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/text/HT.h"
#include "platform/assets/ValidationResult.h"
#include "purchasing/iap/CustomProductCatalog.h"
#include "purchasing/iap/ProductID.h"

namespace Vesk::Purchasing::CatalogTests
{
namespace
{
using Engine::Purchasing::ProductType;

TEST(CustomProductCatalogItemTest, OverridesAreOnePerStoreAndTheCatalogueItemCarriesThemTrimmed)
{
    CustomProductCatalogItem item(" gems\t", ProductType::NonConsumable);
    item.SetStoreIDOverride("GooglePlay", "old");
    // A second override for the same store replaces the first, so three calls leave two entries
    // and "old" is gone.
    item.SetStoreIDOverride("GooglePlay", "gp.gems");
    item.SetStoreIDOverride("XSolla", "xs.gems");
    ASSERT_EQ(item.StoreIDOverrides().size(), 2u);
    EXPECT_EQ(item.GetStoreID("GooglePlay"), "gp.gems");
    // A store without an override falls back to the item's own ID, still with its white space.
    EXPECT_EQ(item.GetStoreID("AppleAppStore"), " gems\t");
    EXPECT_EQ(item.ToString(), " gems\t [gp.gems,xs.gems]");

    const Engine::Purchasing::ProductCatalogItem converted = item.ConvertToCatalogItem();
    EXPECT_EQ(converted.id, "gems");
    EXPECT_EQ(converted.type, ProductType::NonConsumable);
    ASSERT_EQ(converted.allStoreIDs.size(), 2u);
    EXPECT_EQ(converted.allStoreIDs[1].store, "XSolla");
    EXPECT_EQ(converted.allStoreIDs[1].id, "xs.gems");
}

TEST(CustomProductCatalogTest, APaddedOrEmptyIDIsReportedWhenTheCatalogueLoads)
{
    CustomProductCatalog catalog;
    // Four entries give two messages: "ok" passes, the null entry is skipped silently, " padded "
    // is reported with its trimmed form, and the blank one counts as having no ID rather than as
    // padded.
    catalog.Products() = {std::make_shared<CustomProductCatalogItem>("ok", ProductType::Consumable), nullptr,
                          std::make_shared<CustomProductCatalogItem>(" padded ", ProductType::Consumable),
                          std::make_shared<CustomProductCatalogItem>("  ", ProductType::Consumable)};
    Engine::ValidationResult result;
    catalog.ValidateAuthoring(result);
    ASSERT_EQ(result.Messages().size(), 2u);
    EXPECT_EQ(result.Messages()[0].Message,
              "Product ID ' padded ' has leading or trailing white space: it is registered as 'padded'");
    EXPECT_EQ(result.Messages()[1].Message, "A product has no ID: the store cannot sell it");
}

TEST(StoreIDOverrideTest, EqualByStoreAloneAndNamedInvalidOutsideTheKnownStores)
{
    EXPECT_EQ(StoreIDOverride("GooglePlay", "a"), StoreIDOverride("GooglePlay", "b"));
    EXPECT_FALSE(StoreIDOverride("GooglePlay").Equals(nullptr));
    // Without a store name the hash is 0 instead of a failure on the missing text.
    EXPECT_EQ(StoreIDOverride(std::nullopt).GetHashCode(), 0u);
    EXPECT_EQ(StoreIDOverride("XSolla").StoreName(), "XSolla");
    EXPECT_EQ(StoreIDOverride("Steam").StoreName(),
              "Steam " + Vesk::Core::Debugging::HtmlBuilder::HT::Red("(Invalid)").ToString());
}

TEST(ProductIDTest, TheIDIsTrimmedAndEmptyWithoutOne)
{
    EXPECT_EQ(ProductID(" gems ").ID(), "gems");
    // The cast passes a null C string, which must give an empty ID.
    EXPECT_EQ(ProductID(static_cast<const char*>(nullptr)).ID(), "");
    EXPECT_EQ(ProductID::UNDEFINED.ID(), "Undefined");
}

} // namespace
} // namespace Vesk::Purchasing::CatalogTests
