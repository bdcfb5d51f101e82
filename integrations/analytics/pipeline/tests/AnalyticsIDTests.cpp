/*
 * Checks how AnalyticsID compares, hashes and converts to text, and how its Read tells success,
 * absence and a wrong JSON kind apart. Both tests run on the engine fixture, the second over a
 * table of JSON records.
 */
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "integrations/api/AnalyticsID.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/EngineFixture.h"

namespace Vesk::Analytics::UniqueID
{
namespace
{

class AnalyticsIDTest : public Engine::EngineFixture
{
};

TEST_F(AnalyticsIDTest, ComparesAndHashesAsItsTextWithAnAbsentTextApart)
{
    const AnalyticsID gold(std::string("gold"));
    const AnalyticsID none;
    const AnalyticsID empty(std::string(""));
    EXPECT_EQ(gold, AnalyticsID(std::string("gold")));
    EXPECT_FALSE(gold == AnalyticsID(std::string("Gold")));
    EXPECT_FALSE(none == empty);
    EXPECT_EQ(none.Hash(), 0u);
    EXPECT_EQ(gold.Hash(), std::hash<std::string>{}("gold"));
    const std::string& text = gold;
    EXPECT_EQ(text, "gold");
    EXPECT_EQ(none.ToString(), "");
    // The two equal gold IDs collapse into one element and the ID without text adds another,
    // giving 2. This needs hash and equality to agree.
    const std::unordered_set<AnalyticsID> ids{gold, AnalyticsID(std::string("gold")), none};
    EXPECT_EQ(ids.size(), 2u);
}

TEST_F(AnalyticsIDTest, ReadsTheRecordsTextAndReportsAWrongKind)
{
    struct Case
    {
        const char* fields;
        bool read;
        std::string id;
        int errors;
    };
    // A missing field is a plain false with 0 errors, while a field of the wrong kind, such as the
    // number 5 for the text, is false with 1 error.
    const std::vector<Case> cases{{R"({"_AnalyticsID": {"_ID": "gold_a"}})", true, "gold_a", 0},
                                  {R"({})", false, "", 0},
                                  {R"({"_AnalyticsID": {"_ID": 5}})", false, "", 1},
                                  {R"({"_AnalyticsID": "gold_a"})", false, "", 1}};
    Engine::TypeRegistry types;
    Engine::AssetDatabase database("unused", &types);
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // A fresh context for each case keeps the error counts from adding up.
        Engine::AssetLoadContext context(database, types, "Gold.json", nullptr);
        AnalyticsID id;
        EXPECT_EQ(id.Read(Engine::ParseJson(cases[i].fields), "_AnalyticsID", context), cases[i].read) << "case " << i;
        EXPECT_EQ(id.ID(), cases[i].id) << "case " << i;
        EXPECT_EQ(context.ErrorCount(), cases[i].errors) << "case " << i;
    }
}

} // namespace
} // namespace Vesk::Analytics::UniqueID
