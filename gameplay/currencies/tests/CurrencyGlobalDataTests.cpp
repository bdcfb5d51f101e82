/*
 * Loads small JSON assets and checks that the game's three currencies can then be read through
 * static getters, and that an absent one is logged while the others stay usable. The fixture
 * writes one definition per currency in SetUp. Load adds the asset that refers to them and the
 * GlobalData asset that lists it, then runs the load. The getters are read after Load, since the
 * references are resolved from what it wrote.
 */
#include <string>

#include <gtest/gtest.h>

#include "currency/model/CurrencyDefinitionInt.h"
#include "data/globaldata/GlobalData.h"
#include "data/testing/ContentFixture.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/tasks/Task.h"

namespace Cogfront::CurrencyGlobalDataTests
{
namespace
{

class CurrencyGlobalDataTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        // One word serves as file name, guid and unique id, so a `$ref` in a test and the id it
        // expects back read the same.
        for (const char* id : {"coins", "soft", "gems"})
            Write(std::string(id) + ".json", std::string(R"({"$type": "Vesk.CurrencySystem.CurrencyDefinitionInt", )") +
                                                 R"("guid": ")" + id + R"(", "_UniqueID": ")" + id + R"("})");
    }

    // Global data holding the currency data `fields`.
    void Load(const std::string& fields)
    {
        // `fields` is pasted straight after the guid, so it has to begin with a comma: `, "_Gems":
        // null` ends up as `"guid": "currencies", "_Gems": null}`.
        Write("Currencies.json", R"({"$type": "Cogfront.CurrencyGlobalData", "guid": "currencies")" + fields + "}");
        Write("GlobalData.json", R"({"$type": "Vesk.Data.GlobalData", "_RegisteredScriptableObjects": [{"_Type": )"
                                 R"({"_ClassRef": ")" +
                                     ClassRef(typeid(CurrencyGlobalData)) +
                                     R"("}, "_BaseTypes": [], "_AssetReference": "currencies"}]})");
        database->LoadAll();
        Engine::Task<> load = Vesk::Data::GlobalData::Instance()->Load(nullptr);
        // The load is a task that may need several frames. Ten is the limit, so a load that hangs
        // fails the assertion below instead of blocking the run.
        for (int frame = 0; frame < 10 && !load.IsCompleted(); ++frame)
            Step(1);
        ASSERT_TRUE(load.IsCompletedSuccessfully());
    }

    std::string IdOf(const CurrencyGlobalData::DefinitionPtr& currency) const
    {
        // A missing currency becomes the word "none", so tests compare plain strings and need no
        // null check of their own.
        return currency != nullptr ? currency->UniqueID() : std::string("none");
    }
};

TEST_F(CurrencyGlobalDataTest, TheGameReadsItsThreeCurrenciesFromGlobalData)
{
    Load(R"(, "_RunCoins": {"$ref": "coins"}, "_SoftCurrency": {"$ref": "soft"}, "_Gems": {"$ref": "gems"})");
    EXPECT_EQ(IdOf(CurrencyGlobalData::RunCoins()), "coins");
    EXPECT_EQ(IdOf(CurrencyGlobalData::SoftCurrency()), "soft");
    EXPECT_EQ(IdOf(CurrencyGlobalData::Gems()), "gems");
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

TEST_F(CurrencyGlobalDataTest, AMissingCurrencyIsReportedAndTheOthersStay)
{
    // Both ways of lacking a currency are covered: `_SoftCurrency` is written as null and `_Gems`
    // is left out. Each must give the same message.
    Load(R"(, "_RunCoins": {"$ref": "coins"}, "_SoftCurrency": null)");
    EXPECT_EQ(IdOf(CurrencyGlobalData::RunCoins()), "coins");
    EXPECT_EQ(IdOf(CurrencyGlobalData::SoftCurrency()), "none");
    EXPECT_TRUE(log().ContainsFragment("field '_SoftCurrency' is missing: the game needs this currency"));
    EXPECT_TRUE(log().ContainsFragment("field '_Gems' is missing: the game needs this currency"));
    EXPECT_FALSE(log().ContainsFragment("unknown field"));
}

} // namespace
} // namespace Cogfront::CurrencyGlobalDataTests
