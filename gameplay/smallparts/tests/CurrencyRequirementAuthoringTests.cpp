/*
 * Checks how a currency requirement loads when the currency it refers to does not. The fixture
 * registers the gameplay types and a small holder asset, the test writes two JSON files, loads
 * them all and looks at what the holder ended up with. Types must be registered before LoadAll,
 * since the files name them in "$type".
 */
#include <gtest/gtest.h>

#include "currency/model/ABaseCurrencyDefinition.h"
#include "data/testing/ContentFixture.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/smallparts/HasEnoughCurrencyRequirement.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"

namespace Cogfront::CurrencyRequirementAuthoringTests
{
namespace
{

// An asset holding one requirement inline, as the game's unlock rules do.
class RequirementHolder final : public Engine::ScriptableObject
{
public:
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        // Goes through the same kind of polymorphic read as a real asset: the "$type" inside
        // "_Requirement" decides which class is made.
        context.ReadPolymorphic(fields, "_Requirement", Requirement);
    }

    Engine::Ptr<HasEnoughCurrencyRequirement> Requirement;
};

class CurrencyRequirementAuthoringTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        // The holder exists only for these tests, so the gameplay module does not register it.
        Engine::TypeRegistry::Global()
            .Register<RequirementHolder>("Tests.RequirementHolder")
            .Base<Engine::ScriptableObject>()
            .Factory();
    }
};

TEST_F(CurrencyRequirementAuthoringTest, ACurrencyThatFailsToLoadLeavesTheAmountWithoutIt)
{
    // Read before the currency, which then fails without its "_UniqueID".
    Write("A_Holder.json", R"({"$type": "Tests.RequirementHolder", "guid": "g-holder",
        "_Requirement": {"$type": "Cogfront.HasEnoughCurrencyRequirement",
                         "_CurrencyAmount": {"_Definition": {"$ref": "g-lost"}, "_Value": 7}}})");
    Write("B_Lost.json", R"({"$type": "Vesk.CurrencySystem.CurrencyDefinitionInt", "guid": "g-lost"})");
    database->LoadAll();

    // Confirms the setup first: the currency really is absent, so the checks below are about a
    // reference that found nothing.
    ASSERT_EQ(database->Get<Vesk::CurrencySystem::ABaseCurrencyDefinition>("g-lost"), nullptr);
    const auto holder = database->Get<RequirementHolder>("g-holder");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->Requirement, nullptr);
    // The reference stays null while the amount object and its value of 7 survive, so one broken
    // currency does not take the requirement with it.
    EXPECT_EQ(holder->Requirement->CurrencyAmount()->CurrencyDefinition(), nullptr);
    EXPECT_EQ(holder->Requirement->CurrencyAmount()->Value(), 7);
    // Without a currency the requirement must answer false and not fail on the null definition.
    EXPECT_FALSE(holder->Requirement->GetValue());
}

} // namespace
} // namespace Cogfront::CurrencyRequirementAuthoringTests
