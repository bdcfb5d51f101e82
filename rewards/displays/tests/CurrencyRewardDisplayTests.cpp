/*
 * Checks currency displays along three paths: a reward instance shown in a fixed row of slots, a
 * bundle shown as new child objects under a parent, and reward definitions passed through a
 * preset's currency filter. The scene objects, templates and presets are built in code rather than
 * loaded. Results are read back from the displays' own state, the parent's children and the log.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rewards/core/MultiRewardInstance.h"
#include "rewards/currency/CurrencyRewardDefinition.h"
#include "rewards/generators/CurrencyRewardPreset.h"
#include "rewards/generators/RollTableDefinition.h"
#include "core/extensions/TransformExtensions.h"
#include "rewards/displays/tests/DisplayTestSupport.h"

namespace CurrencyRewardDisplayTests
{
namespace
{

using namespace RewardDisplayTesting;
using Vesk::CurrencySystem::View::CurrencyDefinitionDisplay;
using Vesk::CurrencySystem::View::CurrencyDisplay;
using Vesk::Rewards::MultiRewardInstance;
using Vesk::Rewards::CurrencyRewards::CurrencyIntRewardDefinition;
using Vesk::Rewards::CurrencyRewards::CurrencyIntRewardInstance;
using Vesk::Rewards::CurrencyRewards::Display::Definitions::CurrencyRewardDefinitionDisplay;
using Vesk::Rewards::CurrencyRewards::Display::Definitions::CurrencyRewardDefinitionDisplayPreset;
using Vesk::Rewards::CurrencyRewards::Display::Generators::CurrencyRewardPresetDisplay;
using Vesk::Rewards::CurrencyRewards::Display::Instances::CurrencyRIDisplayController;
using Vesk::Rewards::Generators::BundleDefinition;
using Vesk::Rewards::Generators::CurrencyRewardPreset;
using Vesk::Rewards::Generators::DisplayStrategyType;
using Vesk::Rewards::Generators::GeneratorRecord;
using Vesk::Rewards::Generators::RollTableDefinition;
using Vesk::Rewards::Testing::NamedReward;

class CurrencyRewardDisplayTest : public DisplayFixture
{
protected:
    // A row controller of `slots` slots, each a child object with a currency display and a visibility toggle.
    Ptr<CurrencyRIDisplayController> MakeRow(int slots)
    {
        auto row = GameObject::Create("Row")->AddComponent<CurrencyRIDisplayController>();
        // Creates the list that the loop below appends to and that Slots dereferences, so it is
        // needed even for a row of no slots.
        row->RewardDisplays.emplace();
        for (int index = 0; index < slots; ++index)
        {
            auto slot = GameObject::Create("Slot" + std::to_string(index), row->transform());
            // The entry refers weakly to its display and toggle, as the lock() calls in Slots
            // show. The slot objects are children of the row, so they stay alive with it and not
            // through this entry.
            CurrencyRIDisplayController::CurrencyRewardInstanceDisplays entry;
            entry.RootTransform = slot->transform();
            entry.CurrencyDisplay = slot->AddComponent<CurrencyDisplay>();
            entry.VisibilityToggle = slot->AddComponent<StateToggle>();
            row->RewardDisplays->push_back(entry);
        }
        return row;
    }
    // "coins 20" per visible slot and "off" per hidden one, in slot order.
    static std::vector<std::string> Slots(const CurrencyRIDisplayController& row)
    {
        std::vector<std::string> shown;
        for (const auto& slot : *row.RewardDisplays)
        {
            // The amount is dereferenced only when the toggle is on. A hidden slot that was never
            // given an amount therefore yields "off" without its null amount being touched.
            const auto& amount = slot.CurrencyDisplay.lock()->CurrentAmount();
            shown.push_back(!slot.VisibilityToggle.lock()->State()
                                ? "off"
                                : amount->CurrencyDefinition()->Name() + " " + amount->GetFormattedValue(false));
        }
        return shown;
    }
    // Wraps the currency and amount in a preset and the preset in a record, which is the form a
    // bundle's Records() holds.
    Ptr<GeneratorRecord> CurrencyRecord(const Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition>& currency,
                                        int amount) const
    {
        auto preset = Engine::MakeObject<CurrencyRewardPreset>();
        preset->SetCurrency(currency);
        preset->SetIntAmount(amount);
        return Engine::MakeObject<GeneratorRecord>(preset);
    }
};

TEST_F(CurrencyRewardDisplayTest, ARowShowsTheCurrencyPartsInOrderAndHidesTheSlotsLeft)
{
    auto row = MakeRow(3);
    // The chest sits between two currency parts to show that it uses up no slot: coins go to slot
    // 0, gems to slot 1 and not slot 2, and slot 2 is turned off.
    row->SetRewardInstance(Engine::MakeObject<MultiRewardInstance>(std::vector<Ptr<IRewardInstance>>{
        Engine::MakeObject<CurrencyIntRewardInstance>(coins, 20), Engine::MakeObject<NamedReward>("chest"),
        Engine::MakeObject<CurrencyIntRewardInstance>(gems, 5)}));
    EXPECT_EQ(Slots(*row), (std::vector<std::string>{"coins 20", "gems 5", "off"}));
    EXPECT_EQ(log().Count("[CurrencyRIDisplayController] DisplayReward - unable to display additional reward on index "
                          "1 type NamedReward"),
              1);

    // Reuses the row that showed two currencies. A single reward that is no multi reward must fill
    // slot 0 and also hide slot 1, which was visible after the first call.
    row->SetRewardInstance(Engine::MakeObject<CurrencyIntRewardInstance>(gems, 1));
    EXPECT_EQ(Slots(*row), (std::vector<std::string>{"gems 1", "off", "off"}));
}

TEST_F(CurrencyRewardDisplayTest, ABundleShowsOneCompactDisplayOrItsRecordsOneByOne)
{
    auto compactTemplate = MakeTemplate(
        "Compact", [](const Ptr<GameObject>& root) { root->AddComponent<SimpleCompactRewardGeneratorDisplay>(); });
    auto recordTemplate = MakeTemplate("Record", [](const Ptr<GameObject>& root) {
        // The references are wired inside the filler, to components of the same root, so each
        // object made from it points at its own currency display and text.
        auto display = root->AddComponent<CurrencyRewardPresetDisplay>();
        display->m_CurrencyDisplay = root->AddComponent<CurrencyDefinitionDisplay>();
        display->m_ValueDisplay.m_ExactAmountText = root->AddComponent<Engine::Text>();
    });
    auto config = Engine::MakeObject<BundleDisplayConfig>();
    config->m_CompactDisplay = compactTemplate->GetComponent<SimpleCompactRewardGeneratorDisplay>();
    // With the override on, the test can switch between the compact and the expanded form by
    // changing the config alone, while the bundle stays the same.
    config->m_OverrideDisplayStrategy = true;
    auto controller = GameObject::Create("Generator")->AddComponent<RewardGeneratorDisplayController>();
    controller->m_ParentTransform = parent;
    controller->m_Displays = Engine::MakeObject<RewardGeneratorDisplayPreset>();
    controller->m_Displays->m_GeneratorDisplays = {config};
    // One record display config serves both records; the expanded form makes a child for each
    // record from this one template.
    controller->m_Displays->m_GeneratorRecordDisplays = {
        RewardPresetDisplayConfig{recordTemplate->GetComponent<CurrencyRewardPresetDisplay>()}};
    auto bundle = Engine::MakeObject<BundleDefinition>();
    bundle->Records() = {CurrencyRecord(coins, 20), CurrencyRecord(gems, 5)};

    config->m_OverridenStrategyType = DisplayStrategyType::Compact;
    controller->DisplayRewardGenerator(bundle, nullptr);
    ASSERT_EQ(parent->childCount(), 1);
    EXPECT_TRUE(parent->GetChild(0)->gameObject()->GetComponent<SimpleCompactRewardGeneratorDisplay>());

    // The compact child has to be gone before the next call. Left in place, it would come first in
    // the loop below, which reads a CurrencyDefinitionDisplay that the compact template does not
    // have.
    Vesk::Core::ExtensionMethods::TransformExtensions::DestroyChildrenImmediate(parent);
    config->m_OverridenStrategyType = DisplayStrategyType::Expanded;
    controller->DisplayRewardGenerator(bundle, nullptr);
    std::vector<std::string> shown;
    for (const auto& child : Children(parent))
        shown.push_back(child->gameObject()->GetComponent<CurrencyDefinitionDisplay>()->CurrencyDefinition()->Name() +
                        " " + child->gameObject()->GetComponent<Engine::Text>()->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"coins 20 x", "gems 5 x"}));

    controller->DisplayRewardGenerator(Engine::MakeObject<RollTableDefinition>(), nullptr);
    EXPECT_TRUE(log().ContainsFragment("Missing display strategy controller for reward generator : "));
    // The two children are those of the expanded bundle above. The count shows that the unhandled
    // generator added nothing and that the call did not clear what was already there.
    EXPECT_EQ(parent->childCount(), 2) << "a generator no config handles shows nothing";
}

TEST_F(CurrencyRewardDisplayTest, CurrencyFiltersOfADefinitionPresetPassOnlyWhatTheirListAllows)
{
    using Mode = CurrencyRewardDefinitionDisplayPreset::CurrencyFilterMode;
    using Currencies = std::vector<Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition>>;
    // One filter setup with the expected answer for a coins and a gems definition.
    struct Case
    {
        Mode mode;
        Currencies listed;
        bool coinsPass;
        bool gemsPass;
    };
    // NoFilter passes gems although only coins are listed, so the list is ignored in that mode. An
    // empty list has opposite results in the other two: an empty whitelist passes nothing, an
    // empty blacklist passes everything.
    const std::vector<Case> cases{{Mode::NoFilter, {coins}, true, true},
                                  {Mode::Whitelist, {coins}, true, false},
                                  {Mode::Whitelist, {}, false, false},
                                  {Mode::Blacklist, {coins}, false, true},
                                  {Mode::Blacklist, {}, true, true}};
    auto preset = MakePreset<CurrencyRewardDefinitionDisplayPreset>(MakeTemplate(
        "Definition", [](const Ptr<GameObject>& root) { root->AddComponent<CurrencyRewardDefinitionDisplay>(); }));
    const auto coinsDefinition = Engine::MakeObject<CurrencyIntRewardDefinition>(coins, 1);
    const auto gemsDefinition = Engine::MakeObject<CurrencyIntRewardDefinition>(gems, 1);
    for (const auto& entry : cases)
    {
        // The same preset is changed for each case, so the filter has to be read at the time of
        // the question; an answer remembered from an earlier case would fail here. The mode is
        // printed on failure to tell the cases apart.
        preset->FilterMode = entry.mode;
        preset->Currencies = Engine::MakeObject<Currencies>(entry.listed);
        EXPECT_EQ(preset->CanDisplayRewardDefinition(coinsDefinition), entry.coinsPass) << static_cast<int>(entry.mode);
        EXPECT_EQ(preset->CanDisplayRewardDefinition(gemsDefinition), entry.gemsPass) << static_cast<int>(entry.mode);
    }
    // The preset still has the last case's empty blacklist, which passed both currencies. The
    // refusal therefore comes from the type of the definition and not from the currency filter.
    EXPECT_FALSE(
        preset->CanDisplayRewardDefinition(Engine::MakeObject<Vesk::Rewards::Testing::NamedRewardDefinition>("a")))
        << "the template display takes only currency definitions";
}

} // namespace
} // namespace CurrencyRewardDisplayTests
