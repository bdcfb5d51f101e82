/*
 * Checks that a currency skin drops a dictionary pair when the asset named by its key or by its
 * value fails to load. The fixture registers the currency types and a sheet type that can be made
 * to fail. The test then writes a skin together with good and broken targets, loads them all, and
 * looks at the database, the log and the skin's two dictionaries.
 */
#include <gtest/gtest.h>

#include "currency/CurrencyModule.h"
#include "currency/model/CurrencySkin.h"
#include "data/spritesheets/SpriteSheetDefinition.h"
#include "data/testing/ContentFixture.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "presentation/visualpresets/VisualIDs.h"

namespace Vesk::CurrencySystem::CurrencySkinAuthoringTests
{
namespace
{

using DataStructures::SpriteSheets::SpriteSheetDefinition;

// A sheet whose "_Count" must be an integer: one authored otherwise fails to load.
class CountedSheet final : public SpriteSheetDefinition
{
public:
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        SpriteSheetDefinition::ReadFields(fields, context);
        context.Read(fields, "_Count", Count);
    }
    int32_t Count = 0;
};

class CurrencySkinAuthoringTest : public Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the types are registered. CountedSheet has to be
        // registered by the time the assets load, because the JSON names it through "$type".
        ContentFixture::SetUp();
        auto& types = Engine::TypeRegistry::Global();
        RegisterCurrencyModule(types, reboots);
        types.Register<CountedSheet>("Tests.CountedSheet").Base<SpriteSheetDefinition>().Factory();
    }
};

// One failure on each side of a pair: the colour entry loses its key, the sheet entry its value.
TEST_F(CurrencySkinAuthoringTest, PairsWhoseKeyOrValueFailsToLoadAreLeftOutOfTheDictionaries)
{
    // The skin is read before the assets it names; "Lost" ones then fail on a field of the wrong kind.
    Write("A_Skin.json", R"({"$type": "Vesk.CurrencySystem.CurrencySkin", "guid": "g-skin",
        "colors": {"_List": [{"_Key": {"$ref": "g-lost-color"}, "_Value": {"r": 1, "g": 0, "b": 0, "a": 1}},
                             {"_Key": {"$ref": "g-color"}, "_Value": {"r": 0, "g": 1, "b": 0, "a": 1}}]},
        "_spriteSheets": {"_List": [{"_Key": {"$ref": "g-sheet-id"}, "_Value": {"$ref": "g-lost-sheet"}}]}})");
    Write("B_Color.json", R"({"$type": "Vesk.VisualPresets.ColorVisualID", "guid": "g-color", "_UniqueID": "c"})");
    Write("B_LostColor.json", R"({"$type": "Vesk.VisualPresets.ColorVisualID", "guid": "g-lost-color",
        "_UniqueID": 5})");
    Write("B_SheetID.json", R"({"$type": "Vesk.VisualPresets.SpriteSheetVisualID", "guid": "g-sheet-id",
        "_UniqueID": "s"})");
    Write("B_LostSheet.json", R"({"$type": "Tests.CountedSheet", "guid": "g-lost-sheet", "_Count": "many"})");
    database->LoadAll();

    for (const char* lost : {"g-lost-color", "g-lost-sheet"})
    {
        EXPECT_EQ(database->Find(lost), nullptr) << lost;
        EXPECT_TRUE(log().ContainsFragment(std::string("refers to '") + lost + "', which failed to load")) << lost;
    }
    const auto skin = database->Get<CurrencySkin>("g-skin");
    ASSERT_NE(skin, nullptr);
    // Two colour pairs were written. The red one had the lost key, so only the green one is left.
    ASSERT_EQ(skin->Colors().size(), 1u);
    EXPECT_EQ(skin->Colors().begin()->first, database->Get<VisualPresets::ColorVisualID>("g-color"));
    // The key "g-sheet-id" has a well-formed asset, yet its pair is gone too: a good key does not
    // keep a pair whose value failed.
    EXPECT_TRUE(skin->SpriteSheets().empty());
}

} // namespace
} // namespace Vesk::CurrencySystem::CurrencySkinAuthoringTests
