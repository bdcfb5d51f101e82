/*
 * Checks the layer queries on plain mask bits, on scene objects and on masks read from asset
 * files. The plain test runs without the engine fixture; the others use it to create objects, set
 * layer names or load JSON written to its data folder. Layers 3 and 8 are the set bits in several
 * checks, so layers 4 and 5 show the negative case.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "utils/layers/LayerExtensions.h"
#include "utils/testing/AuthoredContent.h"

namespace LayerTestSupport
{

using namespace Vesk::Utils;

constexpr int32_t Layers3And8 = (1 << 3) | (1 << 8);

TEST(LayerExtensionsTest, ContainsLayerTestsTheLayersBitModulo32)
{
    struct Case
    {
        int32_t mask;
        int32_t layer;
        bool expected;
    };
    // 40 and -24 both end in the five bits 01000, so they test bit 8 like layer 8 itself.
    const Case cases[] = {
        {Layers3And8, 8, true},
        {Layers3And8, 3, true},
        {Layers3And8, 4, false},
        {Layers3And8, 40, true},
        {Layers3And8, -24, true},
        {0, 0, false},
        {-1, 31, true},
        {static_cast<int32_t>(1u << 31), 31, true},
        {static_cast<int32_t>(1u << 31), 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayerExtensions::ContainsLayer(Engine::LayerMask(c.mask), c.layer), c.expected)
            << c.mask << " / " << c.layer;
    EXPECT_FALSE(LayerExtensions::ContainsLayer(Engine::Ptr<GlobalLayerMask>(), 0));
}

class LayerSceneTest : public Engine::EngineFixture
{
};

TEST_F(LayerSceneTest, ObjectsAreTestedByTheirLayer)
{
    auto mask = Engine::MakeObject<GlobalLayerMask>();
    mask->SetMask(Layers3And8);
    auto object = Engine::GameObject::Create("Thing");
    object->SetLayer(8);
    EXPECT_TRUE(LayerExtensions::IsInLayerMask(object, mask));
    // The transform is passed as a component, which picks the overload that looks up the
    // component's object.
    EXPECT_TRUE(LayerExtensions::IsInLayerMask(object->transform(), Engine::LayerMask(1 << 8)));
    object->SetLayer(5);
    EXPECT_FALSE(LayerExtensions::IsInLayerMask(object, mask));
    EXPECT_FALSE(LayerExtensions::IsInLayerMask(Engine::Ptr<Engine::GameObject>(), Engine::LayerMask(-1)));
}

TEST_F(LayerSceneTest, LayerNamesForTextAndForTheInspector)
{
    Engine::LayerMask::SetLayerName(3, "Water");
    Engine::LayerMask::SetLayerName(8, "Gear");
    // The added 1 is bit 0, the layer "Default", which has its name without being set here.
    EXPECT_EQ(LayerExtensions::GetCommaSeparatedLayers(Engine::LayerMask(Layers3And8 | 1)), "Default,Water,Gear");
    EXPECT_EQ(LayerExtensions::GetCommaSeparatedLayers(Engine::LayerMask(0)), "");
    EXPECT_EQ(LayerExtensions::GetLayersForDisplay(),
              (std::vector<std::pair<std::string, int32_t>>{{"0: Default", 0}, {"3: Water", 3}, {"8: Gear", 8}}));
}

TEST_F(LayerSceneTest, AnAuthoredMaskReadsItsBitsAndRejectsOtherNumbers)
{
    Testing::AuthoredContent content(dataFolder());
    content.Write("Mask.json", R"({"$type": "Vesk.Utils.GlobalLayerMask", "_LayerMask": 4294967295})");
    content.Write("Bad.json", R"({"$type": "Vesk.Utils.GlobalLayerMask", "_LayerMask": 4294967296})");
    // Only Mask.json loads: 4294967295 is the largest value of 32 bits, and 4294967296 needs a
    // 33rd.
    EXPECT_EQ(content.LoadAll(), 1);
    auto mask = content.Database().Get<GlobalLayerMask>("Mask");
    ASSERT_NE(mask, nullptr);
    // All 32 bits set read as -1 in a signed integer.
    EXPECT_EQ(static_cast<int32_t>(*mask), -1);
    EXPECT_TRUE(log().ContainsFragment("is not a 32-bit layer mask: 4294967296"));
}

} // namespace LayerTestSupport
