/*
 * Fills a roll table with providers made in code and draws from it many times, so the counts can
 * be compared with each record's share of the total frequency. Draws that yield nothing are
 * counted too, which covers a filter that refuses every provider. The closing assertions call the
 * table directly to check the lookup by provider type.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/random/Random.h"
#include "purchasing/offers/OfferRollTableDefinition.h"
#include "purchasing/offers/tests/OfferTestSupport.h"

namespace Vesk::UniversalOffers::RollTableTests
{
namespace
{

using namespace Vesk::UniversalOffers::Testing;
using RollTables::OfferRollTableDefinition;
using RollTables::OfferRollTableRecord;

class OfferRollTableTest : public OfferFixture
{
protected:
    // How often each provider comes up in `draws` seeded draws of the records (ID and frequency).
    std::map<std::string, int> Draw(const std::vector<std::pair<std::string, float>>& records, int draws,
                                    const OfferRollTableDefinition::ProviderFilter& filter = nullptr)
    {
        // Reseeding at every call makes the counts repeat from run to run and keeps them
        // independent of earlier Draw calls.
        Engine::Random::InitState(11);
        OfferRollTableDefinition table;
        // The list opens with a null record, so the table has to cope with one in every draw.
        std::vector<OfferRollTableDefinition::RecordPtr> list{nullptr};
        for (const auto& [id, frequency] : records)
            list.push_back(Engine::MakeObject<OfferRollTableRecord>(MakeProvider(id), frequency));
        table.SetRecords(list);
        std::map<std::string, int> counts;
        for (int draw = 0; draw < draws; ++draw)
        {
            OfferRollTableDefinition::ProviderPtr drawn;
            if (table.TryGenerateOffer(drawn, filter))
                ++counts[drawn->OfferID()];
            else
                ++counts["none"];
        }
        return counts;
    }
};

TEST_F(OfferRollTableTest, ProvidersAreDrawnByTheirRelativeFrequencies)
{
    // The frequencies add up to 4, so "c" expects 2000 * 2/4 = 1000 draws and "a" 2000 * 1/4 =
    // 500.
    auto counts = Draw({{"a", 1.0f}, {"b", 1.0f}, {"c", 2.0f}}, 2000);
    EXPECT_NEAR(counts["c"], 1000, 100) << "the third is about half of the draws";
    EXPECT_NEAR(counts["a"], 500, 80);

    counts = Draw({{"a", 1.0f}, {"b", 1.0f}, {"c", 2.0f}}, 2000,
                  [](const OfferRollTableDefinition::ProviderPtr& provider) { return provider->OfferID() != "c"; });
    EXPECT_EQ(counts.count("c"), 0u);
    EXPECT_NEAR(counts["a"], 1000, 100) << "the others keep their proportion";

    // Only 2 and 1 count, so "c" expects 1500 * 1/3 = 500; adding the -1 to the total would give
    // 750.
    counts = Draw({{"a", 2.0f}, {"b", -1.0f}, {"z", 0.0f}, {"c", 1.0f}}, 1500);
    EXPECT_EQ(counts.count("b") + counts.count("z"), 0u) << "a frequency not above zero is left out";
    EXPECT_NEAR(counts["c"], 500, 80) << "and does not distort the others";

    EXPECT_EQ(Draw({{"a", 1.0f}}, 3, [](const auto&) { return false; }), (std::map<std::string, int>{{"none", 3}}));
    OfferRollTableDefinition table;
    table.SetRecords({Engine::MakeObject<OfferRollTableRecord>(MakeProvider("a"), 1.0f)});
    Engine::Ptr<Definitions::InvalidatedOfferDefinitionProvider> other;
    EXPECT_FALSE(table.TryGenerateOffer(other)) << "no provider of the asked type";
    EXPECT_EQ(other, nullptr);
    Engine::Ptr<TestSaleProvider> typed;
    EXPECT_TRUE(table.TryGenerateOffer(typed));
}

} // namespace
} // namespace Vesk::UniversalOffers::RollTableTests
