/*
 * Drives the upgrade card and the upgrades screen over the sample save and a currency manager,
 * mostly by clicking the upgrade button and then checking level, gold, reported events and label
 * texts. Level 0 stands for a locked unit throughout. Tests that need other prices swap in a
 * changed config before a card is shown, because the card looks up its price when it displays a
 * unit. The fixture records each upgrade event, so a test can also prove that nothing was
 * reported.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "currency/displays/CurrencyDisplay.h"
#include "currency/model/BaseCurrencyManager.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/root/UnitUpgradeEvent.h"
#include "gameplay/testing/SampleGameSaveFixture.h"
#include "gameplay/units/PlayerUnitsConfig.h"
#include "gameplay/units/UnitDefinitions.h"
#include "gameplay/units/UnitInstance.h"
#include "gameplay/upgrades/UnitUpgradeCardDisplay.h"
#include "gameplay/upgrades/UpgradesScreenController.h"
#include "gameplay/utils/functions/LinearFunction.h"
#include "liveops/api/ATutorialSceneObjectReference.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/Transform.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"

namespace Cogfront::UnitUpgradeTests
{
namespace
{

using Vesk::Core::GlobalManager::AGame;

// The sample game's three player units (swordsman at level 1, hammerer and frost archer locked; the archer unlocks
// at level 2 for a fixed 500) over a currency manager holding the soft currency, and cards made from a template.
class UnitUpgradeTest : public Testing::SampleGameSaveFixture
{
protected:
    void SetUp() override
    {
        SampleGameSaveFixture::SetUp();
        StartCurrencies();
        Start();
        // Each event is copied into the list, so its contents can be checked after the click has
        // returned.
        AGame::GlobalEventAggregator()->Register(Vesk::Core::Events::EventHandler<UnitUpgradeEvent>(
            [this](UnitUpgradeEvent& upgrade) { events.push_back(upgrade); }));
    }

    void Stop() override
    {
        // The manager is destroyed at once, not at a later step, so that it is gone before the
        // base fixture stops; the check covers a manager that was never made or is already dead.
        if (Engine::IsAlive(currencies))
            Engine::DestroyImmediate(currencies->gameObject());
        currencies.reset();
        SampleGameSaveFixture::Stop();
    }

    void StartCurrencies()
    {
        currencies =
            Engine::GameObject::Create("Currencies")->AddComponent<Vesk::CurrencySystem::BaseCurrencyManager>();
        currencies->m_CurrencyDefinitions = {CurrencyGlobalData::SoftCurrency()};
        ASSERT_TRUE(currencies->Load(nullptr).IsCompletedSuccessfully());
    }

    void SetGold(int32_t amount)
    {
        currencies->SetCurrencySilent<int32_t>(CurrencyGlobalData::SoftCurrency(), amount,
                                               Vesk::Saving::Dirty::DirtyFlag::Manual);
    }
    int32_t Gold() const { return currencies->GetCurrencyPocket<int32_t>(CurrencyGlobalData::SoftCurrency())->Value(); }

    // Global data holds a changed copy of the authored records: the loaded asset keeps its own.
    static void ChangeRecords(const std::function<void(std::vector<PlayerUnitRecord>&)>& change)
    {
        // The records are copied by value and put in a new config object, so editing them cannot
        // touch the config that global data held until now.
        std::vector<PlayerUnitRecord> records = GameplayGlobalData::Instance()->PlayerUnitsConfig()->Records();
        change(records);
        auto config = Engine::MakeObject<PlayerUnitsConfig>();
        config->SetRecords(std::move(records));
        GameplayGlobalData::Instance()->SetPlayerUnitsConfig(config);
    }

    // The hammerer unlocks at level 3 on the curve x + 10.5: 12.5 at 2 and 13.5 at 3.
    static void PriceTheHammererOnAHalfCurve()
    {
        ChangeRecords([](std::vector<PlayerUnitRecord>& records) {
            auto curve = Engine::MakeObject<LinearFunction>();
            curve->m_Increment = 1.0f;
            curve->m_YShift = 10.5f;
            auto preset = Engine::MakeObject<UnitPricingPreset>();
            preset->SetPricing(curve);
            records[1].UnitPricingPreset = preset;
            records[1].StartLevel = 3;
        });
    }

    // Builds the template's content. The visual switcher, the locked toggle and three of the four
    // cheat buttons stay null, so these tests also run the card with those parts unset.
    static void FillCard(const Engine::Ptr<Engine::GameObject>& root)
    {
        const auto label = [&root](const char* name) {
            return Engine::GameObject::Create(name, root->transform())->AddComponent<Engine::RichTextLabel>();
        };
        const auto button = [&root](const char* name) {
            return Engine::GameObject::Create(name, root->transform())->AddComponent<Engine::Button>();
        };
        auto card = root->AddComponent<UnitUpgradeCardDisplay>();
        card->m_CostDisplay = Engine::GameObject::Create("Cost", root->transform())
                                  ->AddComponent<Vesk::CurrencySystem::View::CurrencyDisplay>();
        card->m_UpgradeButton = button("Upgrade");
        card->m_AddLevelCheat = button("AddLevel");
        card->m_LvlText = label("Level");
        card->m_LvlTextPrefix = "Lv ";
        card->m_DpsText = label("Dps");
        card->m_HpText = label("Hp");
    }

    // Makes a card for the unit at this index of the player unit list: 0 is the swordsman, 1 the
    // hammerer, 2 the frost archer. Change prices before calling it, since showing the unit
    // settles the price.
    Engine::Ptr<UnitUpgradeCardDisplay> Card(int unit) const
    {
        const auto card = Engine::Instantiate(cardTemplate)->GetComponent<UnitUpgradeCardDisplay>();
        card->DisplayObject(manager->PlayerUnits()[static_cast<size_t>(unit)]);
        return card;
    }
    static int32_t Cost(const UnitUpgradeCardDisplay& card)
    {
        // The card exposes its price through the untyped amount, so the cast finds the integer
        // one. A missing price gives -1, which cannot be mistaken for a price of 0.
        const auto* amount = dynamic_cast<const Vesk::CurrencySystem::ICurrencyAmount<int32_t>*>(card.Cost().get());
        return amount != nullptr ? amount->Value() : -1;
    }
    int32_t Level(int unit) const { return manager->PlayerUnits()[static_cast<size_t>(unit)]->Level(); }

    Engine::Ptr<Vesk::CurrencySystem::BaseCurrencyManager> currencies;
    Engine::Ptr<Engine::Prefab> cardTemplate = Engine::Prefab::FromFiller("UnitCard", FillCard);
    std::vector<UnitUpgradeEvent> events;
};

// Start level 3 is priced at level 2, so 2 + 10.5 = 12.5 is shown as 12 and 100 gold becomes 88.
// The unlock goes straight from level 0 to 3, and the card then prices the step to 4 at level 3.
// Both halves are needed: rounding halves up would give 13 first, and rounding them down would
// give 13 second.
TEST_F(UnitUpgradeTest, ALockedUnitCostsTheCurveBeforeItsStartLevelRoundedToEvenAndUnlocksAtIt)
{
    PriceTheHammererOnAHalfCurve();
    SetGold(100);
    const auto card = Card(1);
    EXPECT_EQ(Cost(*card), 12) << "12.5 rounds to the even 12";
    EXPECT_FALSE(card->m_AddLevelCheat->gameObject()->activeSelf()) << "cheats start hidden";

    card->UpgradeButton()->onClick().Dispatch();
    EXPECT_EQ(Level(1), 3);
    EXPECT_EQ(Gold(), 88);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].UnitID, "hammerer");
    EXPECT_EQ(events[0].Level, 3);
    // The event must carry the price that was paid: it still reads 12 here, although the card has
    // moved on to 14.
    const auto* spent =
        dynamic_cast<const Vesk::CurrencySystem::ICurrencyAmount<int32_t>*>(events[0].CurrencySpent.get());
    ASSERT_NE(spent, nullptr);
    EXPECT_EQ(spent->Value(), 12);
    EXPECT_EQ(Cost(*card), 14) << "the next step is the curve at 3, 13.5 rounding to the even 14";
    EXPECT_EQ(card->m_LvlText->text(), "Lv 3");
    const auto& hammerer = *manager->PlayerUnits()[1]->Definition();
    EXPECT_EQ(card->m_HpText->text(), Engine::FormatCustom(hammerer.GetHealthByLevel(3), "0.#"));
    // Damage per second is the damage of one hit at the new level times the attack speed, shown
    // with at most one decimal.
    EXPECT_EQ(card->m_DpsText->text(),
              Engine::FormatCustom(hammerer.GetDamageByLevel(3) * hammerer.AttackSpeed, "0.#"));
}

// The fixed 500 applies only while the archer is locked: 1000 - 500 leaves 500. The next step uses
// the curve at the current level, 40 * 2 + 60 = 140, which leaves 360.
TEST_F(UnitUpgradeTest, AnUnlockOverrideReplacesOnlyTheUnlockPrice)
{
    SetGold(1000);
    const auto card = Card(2);
    EXPECT_EQ(Cost(*card), 500);
    card->UpgradeButton()->onClick().Dispatch();
    EXPECT_EQ(Level(2), 2);
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(Cost(*card), 40 * 2 + 60) << "the curve at level 2 for the step to 3";
    card->UpgradeButton()->onClick().Dispatch();
    EXPECT_EQ(Level(2), 3);
    EXPECT_EQ(Gold(), 360);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].Level, 3);
}

TEST_F(UnitUpgradeTest, ARefusedPaymentChangesNothingAndReportsNothing)
{
    // One short of the hammerer's unlock price of 60, the closest amount that must still be
    // refused.
    SetGold(59);
    const auto card = Card(1);
    // A marker text: if the card were shown again after the refusal, the level label would be
    // overwritten.
    card->m_LvlText->SetText("before");
    card->UpgradeButton()->onClick().Dispatch();
    EXPECT_EQ(Level(1), 0);
    EXPECT_EQ(Gold(), 59);
    EXPECT_EQ(Cost(*card), 60);
    EXPECT_EQ(card->m_LvlText->text(), "before");
    EXPECT_TRUE(events.empty());
}

TEST_F(UnitUpgradeTest, AUnitWithoutARecordHasNoPriceAndCannotBePaid)
{
    // Removes the hammerer's record while the unit itself stays in the save data.
    ChangeRecords([](std::vector<PlayerUnitRecord>& records) { records.erase(records.begin() + 1); });
    SetGold(1000);
    // Cleared so that the message checked below can only come from showing this card.
    log().Clear();
    const auto card = Card(1);
    EXPECT_TRUE(log().ContainsFragment("Pricing entry not found for unit definition: "));
    EXPECT_EQ(card->Cost(), nullptr);
    EXPECT_FALSE(card->UpgradeButton()->IsInteractable());
    // Called directly, because the button is no longer interactable; the handler itself must also
    // refuse when there is no price.
    card->OnUpgradeClicked();
    EXPECT_EQ(Level(1), 0);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_TRUE(events.empty());
}

// The swordsman goes from 1 to 1 + 10 = 11, then 11 - 20 = -9 is held at 0. Level 0 means locked,
// so the price falls back to the unlock price of 60.
TEST_F(UnitUpgradeTest, CheatLevelsNeverGoBelowLocked)
{
    const auto card = Card(0);
    card->AddLevelsByCheat(10);
    EXPECT_EQ(Level(0), 11);
    card->AddLevelsByCheat(-20);
    EXPECT_EQ(Level(0), 0);
    EXPECT_EQ(Cost(*card), 60) << "priced as locked again";
}

// Follows the screen from preparation to closing, then restarts the game. Unlocking the hammerer
// costs 60 of the 100 gold, so level 1 and 40 gold must come back from what was saved.
TEST_F(UnitUpgradeTest, TheScreenMakesACardPerUnitPointsTheTutorialAtOneAndLevelsSurviveARestart)
{
    SetGold(100);
    auto screen = Engine::GameObject::Create("Upgrades")->AddComponent<UpgradesScreenController>();
    screen->m_CardsRoot = Engine::GameObject::Create("Cards", screen->transform())->transform();
    screen->m_CardTemplate = cardTemplate;
    auto reference = Engine::MakeObject<Vesk::Tutorials::TutorialGameObjectReference>();
    screen->m_UpgradeButtonTutorialReferences = {{manager->PlayerUnits()[1]->Definition(), reference}};
    screen->PrepareScreen({});
    ASSERT_EQ(screen->m_CardsRoot->childCount(), 3);
    // Cards are made in the order of the player units, so child 1 belongs to unit 1.
    const auto hammererCard = screen->m_CardsRoot->GetChild(1)->GetComponent<UnitUpgradeCardDisplay>();
    ASSERT_TRUE(hammererCard);
    EXPECT_EQ(reference->GetValue(), hammererCard->UpgradeButton()->gameObject());

    hammererCard->UpgradeButton()->onClick().Dispatch();
    EXPECT_EQ(Level(1), 1);
    screen->OnScreenClosing();
    // Closing only asks for the cards to be destroyed; a step has to run before the child count
    // and the reference show it.
    Step();
    EXPECT_EQ(screen->m_CardsRoot->childCount(), 0);
    EXPECT_EQ(reference->GetValue(), nullptr) << "the card's button went with it";

    Restart();
    // The currency manager belongs to this fixture, so it is made and loaded again before the game
    // starts, in the same order as in SetUp.
    StartCurrencies();
    Start();
    EXPECT_EQ(Level(1), 1);
    EXPECT_EQ(Gold(), 40);
}

} // namespace
} // namespace Cogfront::UnitUpgradeTests
