/*
 * Exercises ReadAssetValue both on JSON held in memory and through a full database load from a
 * temporary folder. The small types declared first steer the reader into different branches: a
 * plain struct with its own ReadFields, an asset, and a struct that points to an asset. The
 * in-memory tests share a load context and check the result, the untouched output and the logged
 * errors. The load test writes two files that depend on each other and checks the reference after
 * LoadAll has finished.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/LogCapture.h"
#include "platform/time/DateTime.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::Utils::AssetValueReaderTests
{
namespace
{

using Engine::Json;

// A plain value that reads its own fields.
struct Reward
{
    int32_t m_Coins = 0;
    std::string m_Title;

    // Having this method is what selects the reader's object branch; no base class is needed. Each
    // field keeps its default when its key is absent.
    void ReadFields(const Json& fields, Engine::AssetLoadContext& context)
    {
        context.Read(fields, "_Coins", m_Coins);
        context.Read(fields, "_Title", m_Title);
    }
};

// An asset a font preset names.
class Typeface : public Engine::ScriptableObject
{
public:
    void ReadFields(const Json& fields, Engine::AssetLoadContext& context) override
    {
        context.Read(fields, "_Size", m_Size);
    }
    int32_t m_Size = 0;
};

// A value that names an asset and may sit in a list, so its reference is resolved by hand.
struct Preset
{
    Engine::Ptr<Typeface> m_Font;

    void ReadFields(const Json& fields, Engine::AssetLoadContext& context)
    {
        // A shared pointer to an asset type takes the asset branch, which casts the resolved
        // object to Typeface and has the context remember the name, so that a later failure of
        // that asset can still be reported.
        ReadAssetValue(fields, "_Font", m_Font, context);
    }
};

class PresetHolder : public Engine::ScriptableObject
{
public:
    void ReadFields(const Json& fields, Engine::AssetLoadContext& context) override
    {
        // Read as a nested object, which is why the error expected in the load test names the
        // field '_Preset._Font'.
        ReadAssetValue(fields, "_Preset", m_Preset, context);
    }
    Preset m_Preset;
};

class AssetValueReaderTest : public ::testing::Test
{
protected:
    // The order of these members matters: the database takes the registry's address and the
    // context takes both, so each must be constructed before, and destroyed after, those that use
    // it.
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database{std::filesystem::temp_directory_path(), &registry};
    // The file name given here is the one that appears in the expected error text.
    Engine::AssetLoadContext context{database, registry, "Mission.json", nullptr};
};

TEST_F(AssetValueReaderTest, ValuesWithTheirOwnReaderOrAJsonConversionRead)
{
    const Json fields = Json::parse(R"({"_Reward": {"_Coins": 40, "_Title": "Chest"}, "_Levels": [1, 2, 3]})");
    Reward reward;
    EXPECT_TRUE(ReadAssetValue(fields, "_Reward", reward, context));
    EXPECT_EQ(reward.m_Coins, 40);
    EXPECT_EQ(reward.m_Title, "Chest");

    std::vector<int> levels;
    // Where int32_t is int, this goes through the context's own list reader and not the general
    // JSON conversion.
    EXPECT_TRUE(ReadAssetValue(fields, "_Levels", levels, context));
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));

    Reward untouched{7, "Kept"};
    // An absent key is no error: the call returns false, the 7 stays and the context records
    // nothing.
    EXPECT_FALSE(ReadAssetValue(fields, "_Missing", untouched, context));
    EXPECT_EQ(untouched.m_Coins, 7);
    EXPECT_FALSE(context.HasErrors());
}

TEST_F(AssetValueReaderTest, DateTimesAndSharedListsReadAndCodeOnlyValuesAreLeftAlone)
{
    // Created before the first read, so the comparison at the end also shows that the earlier
    // reads logged no error.
    Engine::LogCapture capture;
    const Json fields = Json::parse(R"({"_Start": "2024-03-05T14:07:09", "_Names": ["a", "b"], "_Target": {"x": 1},
                                        "_Late": "soon"})");
    Engine::DateTime start;
    EXPECT_TRUE(ReadAssetValue(fields, "_Start", start, context));
    EXPECT_EQ(start.Year(), 2024);
    EXPECT_EQ(start.Second(), 9);
    std::shared_ptr<std::vector<std::string>> names;
    EXPECT_TRUE(ReadAssetValue(fields, "_Names", names, context));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(*names, (std::vector<std::string>{"a", "b"}));
    Engine::Weak<Engine::GameObject> target;
    // A weak reference is turned away at compile time, before the key is looked up, so the object
    // stored under "_Target" raises no error.
    EXPECT_FALSE(ReadAssetValue(fields, "_Target", target, context));
    EXPECT_FALSE(context.HasErrors());

    // Starts from a known value, so that a failed parse overwriting it would show.
    Engine::DateTime late = start;
    EXPECT_FALSE(ReadAssetValue(fields, "_Late", late, context));
    EXPECT_EQ(late, start);
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{
                                    "[AssetDatabase] Asset 'Mission.json': field '_Late' must be a date-time such as "
                                    "\"2024-03-05T14:07:09\", but is \"soon\""}));
}

TEST(AssetValueReaderLoad, AnAssetNamedByHandResolvesLaterInTheSameLoadAndOneThatFailsIsReported)
{
    struct Case
    {
        const char* Font;
        bool Loads;
    };
    const Case cases[] = {
        {R"({"$type": "Tests.Typeface", "guid": "font-guid", "_Size": 12})", true},
        {R"({"$type": "Tests.Typeface", "guid": "font-guid", "_Size": "large"})", false},
    };
    // The types must be registered before LoadAll, which finds them by the "$type" names in the
    // files. Both cases share this registry, but each gets a new database.
    Engine::TypeRegistry registry;
    registry.AddModule({"tests", "Tests", false, {}});
    Engine::RegisterAssetTypes(registry);
    registry.Register<Typeface>("Tests.Typeface").Base<Engine::ScriptableObject>().Factory();
    registry.Register<PresetHolder>("Tests.PresetHolder").Base<Engine::ScriptableObject>().Factory();
    // The random suffix keeps runs that share the temporary directory out of each other's files.
    std::random_device seed;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("asset-value-reader-" + std::to_string(seed()));
    for (const Case& c : cases)
    {
        Engine::LogCapture capture;
        // Clears the files of the previous case, so the second load sees only its own font.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The holder's file is read before the font's.
        std::ofstream(folder / "A_Holder.json")
            << R"({"$type": "Tests.PresetHolder", "_Preset": {"_Font": {"$ref": "font-guid"}}})";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the database reads it.
        std::ofstream(folder / "B_Font.json") << c.Font;
        Engine::AssetDatabase database(folder, &registry);
        database.LoadAll();
        const auto holder = database.Get<PresetHolder>("A_Holder");
        ASSERT_NE(holder, nullptr) << c.Font;
        if (c.Loads)
        {
            // The holder must share the very object the database keeps, although its file came
            // first.
            EXPECT_EQ(holder->m_Preset.m_Font, database.Get<Typeface>("font-guid"));
            EXPECT_TRUE(capture.Errors().empty());
            EXPECT_TRUE(database.FailedFiles().empty());
        }
        else
        {
            EXPECT_FALSE(Engine::IsAlive(holder->m_Preset.m_Font));
            // Only the last message is compared, so messages about the font's own failure may come
            // before it.
            EXPECT_EQ(capture.Errors().back(), "[AssetDatabase] Asset 'A_Holder.json': field '_Preset._Font' refers to "
                                               "'font-guid', which failed to load");
            // The failure spreads from the font to the holder that refers to it, in that order,
            // yet the holder itself could still be fetched above.
            EXPECT_EQ(database.FailedFiles(), (std::vector<std::string>{"B_Font.json", "A_Holder.json"}));
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Vesk::Utils::AssetValueReaderTests
