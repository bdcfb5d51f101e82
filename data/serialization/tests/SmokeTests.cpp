#include <gtest/gtest.h>

#include "data/serialization/JsonSerializer.h"
#include "data/serialization/converters/EngineValueConverters.h"

namespace SmokeTests
{
struct Item
{
    std::string m_Name;
    int m_Count = 0;
    float m_Ratio = 0.0f;
    std::vector<int> m_Values;
    std::map<std::string, double> m_Table;
    std::optional<int> m_Maybe;
    Engine::Vector3 m_Position;

    static void DescribeJson(Vesk::Serialization::JsonDescription<Item>& json)
    {
        json.Member("Name", &Item::m_Name).FormerName("name");
        json.Member("Count", &Item::m_Count);
        json.Member("Ratio", &Item::m_Ratio);
        json.Member("Values", &Item::m_Values);
        json.Member("Table", &Item::m_Table);
        json.Member("Maybe", &Item::m_Maybe);
        json.Member("Position", &Item::m_Position);
    }
};

TEST(SmokeTest, RoundTrip)
{
    Vesk::Serialization::JsonSerializerSettings settings;
    settings.Converters = Vesk::Serialization::Converters::StandardEngineValueConverters();
    Vesk::Serialization::JsonSerializer serializer(settings);
    Item item;
    item.m_Name = "a";
    item.m_Count = 3;
    item.m_Ratio = 0.1f;
    item.m_Values = {1, 2};
    item.m_Table = {{"x", 1.5}};
    item.m_Position = {1, 2, 3};
    const std::string text = serializer.Serialize(item);
    EXPECT_EQ(
        text,
        R"({"Name":"a","Count":3,"Ratio":0.1,"Values":[1,2],"Table":{"x":1.5},"Maybe":null,"Position":{"x":1.0,"y":2.0,"z":3.0}})");
    Item back = serializer.Deserialize<Item>(text);
    EXPECT_EQ(back.m_Ratio, 0.1f);
}
} // namespace SmokeTests
