/*
 * Checks the sample game's authored talents end to end: the order of the chain, the first prices,
 * the modifiers after one purchase, and the level after a restart. The fixture builds the modifier
 * and currency managers by hand, then instantiates the authored world and talent prefabs under one
 * "Services" object. Stopping destroys that object, so the same start can run again over the save
 * that the first run left.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "currency/model/BaseCurrencyManager.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/talents/TalentDefinition.h"
#include "gameplay/talents/TalentDefinitionsTranslator.h"
#include "gameplay/talents/TalentManager.h"
#include "gameplay/testing/SampleGameSaveFixture.h"
#include "gameplay/worlds/WorldManager.h"
#include "platform/assets/Prefab.h"
#include "progression/modifiers/IModifier.h"
#include "progression/modifiers/ModifierManager.h"

namespace Cogfront::TalentContentTests
{
namespace
{

// The sample game's talents loaded as the game loads them: the authored talent manager over the authored worlds,
// a modifier manager and a currency manager holding the soft currency.
class TalentContentTest : public Testing::SampleGameSaveFixture
{
protected:
    void StartTalents()
    {
        // Loads are called directly, so this method itself keeps the order: modifiers and
        // currencies first, then worlds, then talents, whose manager depends on the currency
        // manager. The prefabs become children of the services object, which is why the lookup at
        // the end searches the children.
        services = Engine::GameObject::Create("Services");
        auto modifiers = services->AddComponent<Vesk::Modifiers::ModifierManager>();
        ASSERT_TRUE(modifiers->Load(nullptr).IsCompletedSuccessfully());
        auto currencies = services->AddComponent<Vesk::CurrencySystem::BaseCurrencyManager>();
        currencies->m_CurrencyDefinitions = {CurrencyGlobalData::SoftCurrency()};
        ASSERT_TRUE(currencies->Load(nullptr).IsCompletedSuccessfully());
        for (const char* prefab : {"gameplay/worlds/WorldManager", "gameplay/talents/TalentManager"})
        {
            const auto made = Engine::Instantiate(database->Get<Engine::Prefab>(prefab), services->transform());
            ASSERT_TRUE(made) << prefab;
            for (const auto& loadable : made->GetComponents<Vesk::Loader::ILoadable>())
                ASSERT_TRUE(loadable->Load(nullptr).IsCompletedSuccessfully()) << prefab;
        }
        talents = services->GetComponentInChildren<TalentManager>();
        ASSERT_TRUE(talents);
    }

    void Stop() override
    {
        // The services go before the base fixture stops, so the managers are torn down while what
        // they were loaded from still exists.
        if (Engine::IsAlive(services))
            Engine::DestroyImmediate(services);
        talents.reset();
        SampleGameSaveFixture::Stop();
    }

    // Writes a position as the talent's save ID and the level bought there, such as
    // "talent-oiled-gears 1"; a position without a talent reads "none 0".
    std::string Entry(int index) const
    {
        const TalentEntryData entry = talents->GetOrderedTalentDefinitionByIndex(index);
        return (entry.TalentDefinition ? entry.TalentDefinition->SaveID() : "none") + " " + std::to_string(entry.Level);
    }

    Engine::Ptr<Engine::GameObject> services;
    Engine::Ptr<TalentManager> talents;
};

TEST_F(TalentContentTest, TheSampleTalentsFormTheirChainPriceInSteppedGoldAndKeepTheLevelBought)
{
    StartTalents();
    ASSERT_TRUE(TalentDefinitionsTranslator::HasInstance());
    EXPECT_EQ(talents->AllTalents().size(), 3u);
    std::vector<std::string> chain;
    for (int index = 0; index < 8; ++index)
        chain.push_back(Entry(index));
    // A level counts the talent's appearances so far: sharpened blades stand at positions 0, 2 and
    // 5 and so reach levels 1, 2 and 3.
    EXPECT_EQ(chain, (std::vector<std::string>{"talent-sharpened-blades 1", "talent-reinforced-plating 1",
                                               "talent-sharpened-blades 2", "talent-oiled-gears 1",
                                               "talent-reinforced-plating 2", "talent-sharpened-blades 3",
                                               "talent-reinforced-plating 3", "talent-oiled-gears 2"}));
    EXPECT_EQ(talents->GetTalentCost(0)->Value(), 25);
    EXPECT_EQ(talents->GetTalentCost(1)->Value(), 40);
    // States take the 1-based level while costs take the 0-based index, so state 1 and cost 0
    // describe the same position.
    EXPECT_EQ(talents->GetTalentState(1), TalentState::Purchasable);
    EXPECT_EQ(talents->GetTalentState(6), TalentState::Locked);

    talents->UpgradeTalent(talents->GetOrderedTalentDefinitionByIndex(0).TalentDefinition);
    std::vector<std::string> modifiers;
    for (const auto& modifier : talents->GetCurrentModifiers())
        modifiers.push_back(modifier->ID() + "=" + modifier->GetStringValue());
    // One level of sharpened blades is worth 4; unbought talents still provide a modifier, with
    // the value 0.
    EXPECT_EQ(modifiers,
              (std::vector<std::string>{"talent_talent-sharpened-blades=4", "talent_talent-reinforced-plating=0",
                                        "talent_talent-oiled-gears=0"}));
    // The new length is only marked dirty for the end of the frame, so a frame must pass before
    // the services stop.
    Step();

    Stop();
    Restart();
    StartTalents();
    EXPECT_EQ(talents->CurrentTalentLevel(), 1);
    EXPECT_EQ(talents->GetOrderedTalentDefinitionByIndex(0).TalentDefinition->CurrentLevel(), 1);
}

} // namespace
} // namespace Cogfront::TalentContentTests
