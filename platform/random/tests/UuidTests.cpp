#include "platform/random/Uuid.h"

#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/random/Random.h"
#include "platform/testing/ScriptedRandomBytes.h"

namespace Engine::UuidTests
{
namespace
{

const std::regex& VersionFourForm()
{
    static const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    return form;
}

TEST(Uuid, ComesFromTheSystemSourceNotTheSeededEngineStream)
{
    std::set<std::string> drawn;
    for (int i = 0; i < 8; ++i)
    {
        // Every install starts the engine stream from the same seed; the identifiers must still differ.
        Random::InitState(7);
        const std::string id = Uuid::NewV4();
        EXPECT_EQ(id.size(), 36u);
        EXPECT_TRUE(std::regex_match(id, VersionFourForm())) << id;
        drawn.insert(id);
    }
    EXPECT_EQ(drawn.size(), 8u);
}

TEST(Uuid, GivenBytesGetTheVersionAndVariantBits)
{
    struct Case
    {
        std::vector<uint8_t> bytes;
        std::string expected;
    };
    const Case cases[] = {
        {std::vector<uint8_t>(16, 0x00), "00000000-0000-4000-8000-000000000000"},
        {std::vector<uint8_t>(16, 0xFF), "ffffffff-ffff-4fff-bfff-ffffffffffff"},
        {{0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf0, 0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf0},
         "12345678-9abc-4ef0-9234-56789abcdef0"},
    };
    for (const Case& c : cases)
    {
        ScriptedRandomBytes source(c.bytes);
        EXPECT_EQ(Uuid::NewV4(), c.expected);
        EXPECT_EQ(source.Draws(), 1);
    }
    EXPECT_TRUE(std::regex_match(Uuid::NewV4(), VersionFourForm())) << "the system source is back";
}

} // namespace
} // namespace Engine::UuidTests
