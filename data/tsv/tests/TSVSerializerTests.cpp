/*
 * Runs Serialize, Deserialize and Populate on three small record types and checks the exact text,
 * the resulting records and the exceptions. ItemRow covers several kinds of field, ClashingRow has
 * two fields that claim one column name, and UnnamedRow has no explicit name. The fixture
 * registers the types and the enum's texts in global registries before each test and resets the
 * converters afterwards.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tsv/TSVColumnNameAttribute.h"
#include "data/tsv/TSVSerializer.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/testing/EngineFixture.h"

namespace TSVSerializerTests
{

namespace TSV = Vesk::Serialization::TSVSerializer;
using Vesk::Serialization::TSVColumnNameAttribute;

enum class Rarity
{
    Common,
    Rare,
};

// The text never shows these C++ names: SetUp registers `m_ID` as the field `_ID` with the column
// `ID`, and the others likewise.
struct ItemRow
{
    std::string m_ID;
    int32_t m_Count = 0;
    float m_Weight = 0.0f;
    Rarity m_Rarity = Rarity::Common;
    bool m_Tradable = false;
    std::string m_Notes;
};

// Its explicit column "Count" is also the own name of another field.
struct ClashingRow
{
    int32_t m_Amount = 0;
    int32_t m_Count = 0;
};

// Registered without a column attribute, so it can be read by its field name but not written.
struct UnnamedRow
{
    int32_t m_Count = 0;
};

class TSVSerializerTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        auto& types = Engine::TypeRegistry::Global();
        types.AddModule(Engine::ModuleInfo{"tests", "Tests", false, {}});
        // Each MemberAttribute belongs to the Field call just before it, so the two must stay
        // together.
        types.Register<ItemRow>("Tests.ItemRow")
            .Factory()
            .Field("_ID", &ItemRow::m_ID)
            .MemberAttribute(TSVColumnNameAttribute("ID"))
            .Field("_Count", &ItemRow::m_Count)
            .MemberAttribute(TSVColumnNameAttribute("Count"))
            .Field("_Weight", &ItemRow::m_Weight)
            .MemberAttribute(TSVColumnNameAttribute("Weight"))
            .Field("_Rarity", &ItemRow::m_Rarity)
            .MemberAttribute(TSVColumnNameAttribute("Rarity"))
            .Field("_Tradable", &ItemRow::m_Tradable)
            .MemberAttribute(TSVColumnNameAttribute("Tradable"))
            .Field("_Notes", &ItemRow::m_Notes, Engine::MemberAccess::NonPublic)
            .MemberAttribute(TSVColumnNameAttribute(""));
        types.Register<ClashingRow>("Tests.ClashingRow")
            .Factory()
            .Field("_Amount", &ClashingRow::m_Amount)
            .MemberAttribute(TSVColumnNameAttribute("Count"))
            .Field("Count", &ClashingRow::m_Count);
        types.Register<UnnamedRow>("Tests.UnnamedRow").Factory().Field("_Count", &UnnamedRow::m_Count);
        // Gives the enum its texts both ways; "Epic" is missing here, which one of the bad inputs
        // relies on.
        Engine::TypeConverterRegistry::Global().AddEnum<Rarity>({{Rarity::Common, "Common"}, {Rarity::Rare, "Rare"}});
    }

    void TearDown() override
    {
        // Undoes the AddEnum of SetUp while the base fixture is still up.
        Engine::TypeConverterRegistry::Global().ResetToDefaults();
        Engine::EngineFixture::TearDown();
    }

    // Leaves the other members at their defaults, so the shield row below ends in "Common" and
    // "False".
    static Engine::Ptr<ItemRow> Item(std::string id, int32_t count, float weight = 0.0f)
    {
        auto row = std::make_shared<ItemRow>();
        row->m_ID = std::move(id);
        row->m_Count = count;
        row->m_Weight = weight;
        return row;
    }
};

TEST_F(TSVSerializerTest, RecordsWriteTheirNamedColumnsAndReadBackInvariantly)
{
    auto sword = Item("sword", 3, 0.1f);
    sword->m_Rarity = Rarity::Rare;
    sword->m_Tradable = true;
    sword->m_Notes = "not written";
    // The null entry gives no line, so three entries come back as two records and the shield moves
    // from index 2 to 1.
    const std::vector<Engine::Ptr<ItemRow>> items{sword, nullptr, Item("shield", -2, 1e-7f)};
    const std::string text = TSV::Serialize(items);
    // Pins the invariant form: a point in 0.1, capitalised truth values and a two-digit exponent
    // in 1E-07.
    EXPECT_EQ(text, "ID\tCount\tWeight\tRarity\tTradable\n"
                    "sword\t3\t0.1\tRare\tTrue\n"
                    "shield\t-2\t1E-07\tCommon\tFalse\n");

    const std::vector<Engine::Ptr<ItemRow>> read = TSV::Deserialize<ItemRow>(text);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->m_ID, "sword");
    // Compared exactly: the written 0.1 must convert back to the very same float.
    EXPECT_EQ(read[0]->m_Weight, 0.1f);
    EXPECT_EQ(read[0]->m_Rarity, Rarity::Rare);
    EXPECT_TRUE(read[0]->m_Tradable);
    EXPECT_EQ(read[0]->m_Notes, "");
    EXPECT_EQ(read[1]->m_Weight, 1e-7f);

    // An empty row's empty number cell is no number.
    EXPECT_THROW(TSV::Deserialize<ItemRow>("ID\tCount\n\t\n"), Engine::FormatException);
}

TEST_F(TSVSerializerTest, PopulateUpdatesTheListInPlaceToExactlyTheRows)
{
    // The text below has no Weight column, so the 5 must survive the update.
    auto first = Item("old", 1, 5.0f);
    // Four entries meet three rows: entry 0 is updated, entry 1 is made, entry 2 is overwritten
    // and entry 3 is dropped.
    std::vector<Engine::Ptr<ItemRow>> items{first, nullptr, Item("tail", 9), Item("tail", 9)};
    // A comment column, a row with fewer cells than the header, a cell beyond it, CRLF line ends; the empty line
    // ends the rows.
    TSV::Populate<ItemRow>("ID\tComment\tCount\t_Notes\r\nsword\tignored\t4\tkept\r\nshield\r\nbow\t\t7\tx\textra\r\n"
                           "\r\nafter\t\t8\n",
                           items);
    // The line "after" comes behind the empty line and so does not count as a row.
    ASSERT_EQ(items.size(), 3u);
    // The same pointer shows that the existing record was updated, not replaced.
    EXPECT_EQ(items[0], first);
    EXPECT_EQ(first->m_ID, "sword");
    EXPECT_EQ(first->m_Count, 4);
    EXPECT_EQ(first->m_Weight, 5.0f);
    EXPECT_EQ(first->m_Notes, "kept");
    ASSERT_NE(items[1], nullptr);
    EXPECT_EQ(items[1]->m_ID, "shield");
    // The shield line has a single cell, so the new record keeps its initial count.
    EXPECT_EQ(items[1]->m_Count, 0);
    // The empty cell of the bow line falls under the unmatched Comment column and is never
    // converted; the 7 is the third cell, under Count.
    EXPECT_EQ(items[2]->m_Count, 7);

    // A shorter list grows with elements from the factory.
    int made = 0;
    std::vector<Engine::Ptr<ItemRow>> grown;
    TSV::Populate<ItemRow>("ID\na\nb\n", grown, [&made] {
        ++made;
        return std::make_shared<ItemRow>();
    });
    // One call each for the rows "a" and "b", as the list starts empty.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(grown.size(), 2u);

    // Header only: the list is emptied.
    TSV::Populate<ItemRow>("ID\tCount", items);
    // No line follows the header, so the table has no rows and the final resize drops all three
    // entries.
    EXPECT_TRUE(items.empty());
}

TEST_F(TSVSerializerTest, BadInputFailsAndLeavesTheListAsItWas)
{
    struct Case
    {
        std::string text;
        std::string message;
    };
    // The last two cases fail only after other cells were converted. In the fourth the whole sword
    // row is good before "1,5" fails, so a reader that stored values as it went would already have
    // changed the first record.
    const Case cases[] = {
        {"", "Input cannot be empty!"},
        {" \n\t", "Input cannot be empty!"},
        {"Name\tPrice\nsword\t3\n",
         "No matching headers found! Expected headers:\n\nID\nCount\nWeight\nRarity\nTradable\n_Notes"},
        {"ID\tCount\nsword\t2\nshield\t1,5\n", "'1,5' is not a valid value for int."},
        {"ID\tRarity\nsword\tEpic\n", "'Epic' is not a valid value for Rarity."},
    };
    for (const Case& c : cases)
    {
        // Made anew for each case, so a change made by one cannot affect the next.
        auto kept = Item("kept", 1);
        std::vector<Engine::Ptr<ItemRow>> items{kept, Item("second", 2)};
        try
        {
            TSV::Populate<ItemRow>(c.text, items);
            // Reached only when Populate did not throw.
            ADD_FAILURE() << c.text;
        }
        catch (const Engine::Exception& error)
        {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        ASSERT_EQ(items.size(), 2u) << c.text;
        EXPECT_EQ(items[0], kept);
        EXPECT_EQ(kept->m_ID, "kept");
        EXPECT_EQ(kept->m_Count, 1);
    }
    EXPECT_TRUE(log().Contains("[TSVSerializer] Line 3, column 'Count': '1,5' is not a valid value for int."));
}

TEST_F(TSVSerializerTest, ColumnNamesMustBeUniqueWhileTheMappingIsBuilt)
{
    // Writing takes explicit names only, so the field name "Count" does not clash there.
    const std::vector<Engine::Ptr<ClashingRow>> rows{std::make_shared<ClashingRow>()};
    // This `Count` is the column of `_Amount`; the field named `Count` is not written.
    EXPECT_EQ(TSV::Serialize(rows), "Count\n0\n");
    std::vector<Engine::Ptr<ClashingRow>> read;
    try
    {
        // Reading adds the field names, so both fields now claim `Count` and the mapping fails
        // before any row is read.
        TSV::Populate<ClashingRow>("Count\n1\n", read);
        ADD_FAILURE();
    }
    catch (const Engine::ArgumentException& error)
    {
        EXPECT_EQ(std::string(error.what()), "An item with the same key has already been added. Key: Count");
    }

    // A type without any explicitly named field writes no header.
    EXPECT_THROW(TSV::Serialize(std::vector<Engine::Ptr<UnnamedRow>>{}), Engine::FormatException);
    // The type that cannot be written can be read, because its field name serves as the column.
    EXPECT_EQ(TSV::Deserialize<UnnamedRow>("_Count\n5\n").front()->m_Count, 5);

    EXPECT_TRUE(TSVColumnNameAttribute("").IsDefaultAttribute());
    EXPECT_EQ(TSVColumnNameAttribute("ID"), TSVColumnNameAttribute("ID"));
    // The hash is that of the name alone, so equal attributes hash alike.
    EXPECT_EQ(TSVColumnNameAttribute("ID").GetHashCode(), std::hash<std::string>{}("ID"));
}

} // namespace TSVSerializerTests
