#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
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

    void ReadFields(const Json& fields, Engine::AssetLoadContext& context)
    {
        context.Read(fields, "_Coins", m_Coins);
        context.Read(fields, "_Title", m_Title);
    }
};

class AssetValueReaderTest : public ::testing::Test
{
protected:
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database{std::filesystem::temp_directory_path(), &registry};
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
    EXPECT_TRUE(ReadAssetValue(fields, "_Levels", levels, context));
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));

    Reward untouched{7, "Kept"};
    EXPECT_FALSE(ReadAssetValue(fields, "_Missing", untouched, context));
    EXPECT_EQ(untouched.m_Coins, 7);
    EXPECT_FALSE(context.HasErrors());
}

} // namespace
} // namespace Vesk::Utils::AssetValueReaderTests
