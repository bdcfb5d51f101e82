/*
 * Checks what reward definitions look like on screen: chance percentages, shares of weighted
 * groups, currency amounts, min-max ranges and interval terms. The tests of whole definition trees
 * build them with `Named` and `Multi`, pass them to `Show` with the presets to use, and compare
 * the texts that `CollectTexts` reads back from the objects under `parent`. The other tests leave
 * the controller out and drive one display or helper directly. Presets for multi displays use the
 * `divider` that `SetUp` makes, so they are built inside the tests, after set-up has run.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rewards/core/MultiRewardDefinition.h"
#include "rewards/currency/CurrencyRewardDefinition.h"
#include "rewards/currency/RandomCurrencyRewardDefinition.h"
#include "rewards/displays/ProbabilityDisplays.h"
#include "core/extensions/TransformExtensions.h"
#include "rewards/displays/tests/DisplayTestSupport.h"

namespace RewardDefinitionDisplayTests
{
namespace
{

using namespace RewardDisplayTesting;
using Vesk::CurrencySystem::CurrencyAmount;
using Vesk::CurrencySystem::ICurrencyAmount;
using Vesk::CurrencySystem::View::CurrencyDisplay;
using Vesk::Rewards::MultiRewardDefinition;
using Vesk::Rewards::RandomMode;
using Vesk::Rewards::RewardDefinitionList;
using Vesk::Rewards::CurrencyRewards::ACurrencyRewardDefinition;
using Vesk::Rewards::CurrencyRewards::CurrencyIntRewardDefinition;
using Vesk::Rewards::CurrencyRewards::RandomCurrencyIntRewardDefinition;
using Vesk::Rewards::CurrencyRewards::Display::Definitions::CurrencyRewardDefinitionDisplay;
using Vesk::Rewards::Interface::IRewardDefinition;
using Vesk::Rewards::Testing::NamedRewardDefinition;

// A currency definition of a class the currency definition display does not know.
class OddCurrencyDefinition : public ACurrencyRewardDefinition
{
public:
    explicit OddCurrencyDefinition(Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition> currency)
        : ACurrencyRewardDefinition(std::move(currency))
    {
    }
    // The fixed 7 differs from the 20 and 5 used beside it, so it would stand out among the shown
    // amounts if this definition were placed after all.
    Ptr<ICurrencyAmount<>> CompareCurrencyAmount() const override
    {
        return CurrencyAmount<>::CreateNew<int32_t>(CurrencyDefinition(), 7);
    }
    Ptr<IRewardInstance> GetRewardInstance() override { return nullptr; }
};

// The meaning of `probability` follows from `mode`: a weight relative to the siblings for
// WeightedChance, 0 to 100 for PercentChance, 0 to 1 for ZeroToOneChance.
Ptr<IRewardDefinition> Named(const std::string& name, RandomMode mode, float probability)
{
    return Engine::MakeObject<NamedRewardDefinition>(name, mode, probability);
}

// The defaults make an outermost group without a chance of its own. A group nested in another one
// passes WeightedChance and a weight, so that it takes part in the shares of its siblings.
Ptr<MultiRewardDefinition> Multi(std::vector<Ptr<IRewardDefinition>> children,
                                 RandomMode mode = RandomMode::WithoutRandom, float probability = 1.0f)
{
    auto multi =
        Engine::MakeObject<MultiRewardDefinition>(Engine::MakeObject<RewardDefinitionList>(std::move(children)));
    multi->SetRandomMode(mode);
    multi->SetProbability(probability);
    return multi;
}

class RewardDefinitionDisplayTest : public DisplayFixture
{
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        // The text has to be assigned to `ProbabilityText`, because `CollectTexts` reads it
        // through the display and does not look for text components. The display is also found
        // there under the type RandomRewardDefinitionDisplay.
        leafPreset = MakePreset<RewardDefinitionDisplayPreset>(MakeTemplate("Leaf", [](const Ptr<GameObject>& root) {
            root->AddComponent<RandomAmountRewardDefinitionDisplay>()->ProbabilityText =
                root->AddComponent<Engine::Text>();
        }));
        // Needs no component: `CollectTexts` knows a divider by an object name that starts with
        // "Divider", so renaming the template would drop every "|" from the results.
        divider = MakeTemplate("Divider", [](const Ptr<GameObject>&) {});
    }

    // A multi display preset; with `ownObject` its children go under "Main" and "Weighted" objects of its own.
    Ptr<RewardDefinitionDisplayPreset> MultiPreset(bool ownObject, bool nestedWeights)
    {
        // The lambda reads `divider` through `this`, so `divider` must be set by the time the
        // template is built.
        return MakePreset<RewardDefinitionDisplayPreset>(
            MakeTemplate("Multi", [ownObject, nestedWeights, this](const Ptr<GameObject>& root) {
                auto display = root->AddComponent<MultiRewardDefinitionDisplay>();
                display->ProbabilityText = root->AddComponent<Engine::Text>();
                display->UseNestedWeights = nestedWeights;
                display->WeightedDivider = divider;
                display->WeightedContainerToggle = root->AddComponent<StateToggle>();
                if (ownObject)
                {
                    // Main is created before Weighted, so the depth-first reading meets the
                    // unweighted children first. With these transforms the outer display adds an
                    // entry of its own, the leading "" in the nested cases; without them the
                    // result holds just the children and dividers.
                    display->CustomMainTransform = GameObject::Create("Main", root->transform())->transform();
                    display->CustomWeightedTransform = GameObject::Create("Weighted", root->transform())->transform();
                }
            }));
    }
    // The probability texts of the definition displays under `transform`, depth first; "|" for a divider.
    static void CollectTexts(const Ptr<Engine::Transform>& transform, std::vector<std::string>& texts)
    {
        for (const auto& child : Children(transform))
        {
            auto display = child->gameObject()->GetComponent<RandomRewardDefinitionDisplay>();
            // A missing display and an expired text both give null and fall through to the name
            // check. A live but empty text still counts and adds "", which is how a display
            // without a chance shows up in the expected lists.
            if (auto text = display ? display->ProbabilityText.lock() : nullptr)
                texts.push_back(text->text());
            else if (child->gameObject()->Name().starts_with("Divider"))
                texts.push_back("|");
            // Descends whatever the child was, since holders such as "Main" add no text themselves
            // but contain displays. Coming after the push, it puts a group's own text ahead of
            // those of its children.
            CollectTexts(child, texts);
        }
    }
    // Shows `definition` through a new controller and returns the resulting texts. It does not
    // clear `parent`, so a test that calls it more than once has to remove the earlier objects
    // first.
    std::vector<std::string> Show(const Ptr<IRewardDefinition>& definition,
                                  const std::vector<Ptr<RewardDefinitionDisplayPreset>>& presets)
    {
        auto controller = GameObject::Create("Controller")->AddComponent<RewardDefinitionDisplayController>();
        controller->parentTransform = parent;
        controller->m_availableDisplays = Engine::MakeObject<AvailableRewardDefinitionDisplays>();
        *controller->m_availableDisplays->Displays = presets;
        controller->SetRewardDefinition(definition);
        std::vector<std::string> texts;
        CollectTexts(parent, texts);
        return texts;
    }

    Ptr<RewardDefinitionDisplayPreset> leafPreset;
    Ptr<GameObject> divider;
};

// One display goes through all cases in turn, so the closing WithoutRandom case also checks that
// the text and toggle left by the case before it are reset.
TEST_F(RewardDefinitionDisplayTest, ChancesShowAsPercentagesWithAtMostTwoDecimals)
{
    struct Case
    {
        RandomMode mode;
        float probability;
        std::string text;
        bool toggle;
    };
    // 33.3333 is cut to two decimals, 12.5 keeps one and 100 none. The zero-to-one value is
    // scaled, 0.5 to 50, while the percent values are shown as given. WithoutRandom gives an empty
    // text, not "100 %".
    const std::vector<Case> cases{{RandomMode::PercentChance, 33.3333f, "33.33 %", true},
                                  {RandomMode::PercentChance, 12.5f, "12.5 %", true},
                                  {RandomMode::PercentChance, 100.0f, "100 %", true},
                                  {RandomMode::ZeroToOneChance, 0.5f, "50 %", true},
                                  {RandomMode::WithoutRandom, 1.0f, "", false}};
    auto root = GameObject::Create("Display");
    auto display = root->AddComponent<RandomRewardDefinitionDisplay>();
    display->ProbabilityText = root->AddComponent<Engine::Text>();
    auto toggle = root->AddComponent<StateToggle>();
    display->ProbabilityToggle = toggle;
    for (const auto& entry : cases)
    {
        display->SetRewardDefinition(Named("a", entry.mode, entry.probability), 0.0f);
        EXPECT_EQ(display->ProbabilityText.lock()->text(), entry.text) << entry.probability;
        EXPECT_EQ(toggle->State(), entry.toggle) << entry.probability;
    }
}

TEST_F(RewardDefinitionDisplayTest, WeightedChildrenShowTheirShareOfTheGroupBetweenDividers)
{
    // The weights add up to 1 + 1 + 0 + 2 = 4, so a and b show 1/4 = 25 % and c shows 2/4 = 50 %.
    // The child of weight 0 gets neither a text nor a divider, which leaves two dividers for three
    // shown children.
    auto definition = Multi({Named("a", RandomMode::WeightedChance, 1), Named("b", RandomMode::WeightedChance, 1),
                             Named("zero", RandomMode::WeightedChance, 0), Named("c", RandomMode::WeightedChance, 2)});
    EXPECT_EQ(Show(definition, {MultiPreset(false, false), leafPreset}),
              (std::vector<std::string>{"25 %", "|", "25 %", "|", "50 %"}));
}

TEST_F(RewardDefinitionDisplayTest, NestedWeightsMultiplyTheSharesThroughWeightedGroups)
{
    struct Case
    {
        // When set, A is itself a weighted group of x and y; otherwise it is a single definition
        // of the same weight.
        bool nestedMulti;
        bool nestedWeights;
        std::vector<std::string> texts;
    };
    // The outer display shows no chance; C is placed during the walk, then the weighted group A, B.
    const std::vector<Case> cases{{false, false, {"", "50 %", "75 %", "|", "25 %"}},
                                  {true, true, {"", "50 %", "75 %", "37.5 %", "|", "37.5 %", "|", "25 %"}},
                                  {true, false, {"", "50 %", "75 %", "50 %", "|", "50 %", "|", "25 %"}}};
    for (const auto& entry : cases)
    {
        // `Show` adds to what is already under `parent`, so the last round's objects must be gone
        // at once, before the next texts are collected.
        Vesk::Core::ExtensionMethods::TransformExtensions::DestroyChildrenImmediate(parent);
        auto a = entry.nestedMulti ? Ptr<IRewardDefinition>(Multi({Named("x", RandomMode::WeightedChance, 1),
                                                                   Named("y", RandomMode::WeightedChance, 1)},
                                                                  RandomMode::WeightedChance, 3))
                                   : Named("a", RandomMode::WeightedChance, 3);
        // A weighs 3 and b 1, giving 75 % and 25 %. Inside A, x and y have half each: with nested
        // weights they show 0.75 * 0.5 = 37.5 %, without them a plain 50 %. C has a percent
        // chance, so it stays out of the weighted sum and keeps its 50 %.
        auto definition =
            Multi({a, Named("b", RandomMode::WeightedChance, 1), Named("c", RandomMode::PercentChance, 50)});
        EXPECT_EQ(Show(definition, {MultiPreset(true, entry.nestedWeights), leafPreset}), entry.texts)
            << entry.nestedMulti << entry.nestedWeights;
    }
}

TEST_F(RewardDefinitionDisplayTest, ADefinitionClassTheCurrencyDisplayDoesNotKnowIsLeftOutOfTheList)
{
    auto currencyPreset =
        MakePreset<RewardDefinitionDisplayPreset>(MakeTemplate("Currency", [](const Ptr<GameObject>& root) {
            root->AddComponent<CurrencyRewardDefinitionDisplay>()->CurrencyDisplay =
                root->AddComponent<CurrencyDisplay>();
        }));
    // The unknown class stands in the middle, so the gems appear only if the walk goes on after
    // the failed child.
    auto definition = Multi({Engine::MakeObject<CurrencyIntRewardDefinition>(coins, 20),
                             Engine::MakeObject<OddCurrencyDefinition>(coins),
                             Engine::MakeObject<CurrencyIntRewardDefinition>(gems, 5)});
    // The returned texts are ignored, because this test reads the amounts from the currency
    // displays.
    Show(definition, {MultiPreset(false, false), currencyPreset});

    EXPECT_TRUE(log().ContainsFragment("[MultiRewardDefinitionDisplay] Unable to display 'OddCurrencyDefinition'"));
    std::vector<std::string> shown;
    // Expects a CurrencyDisplay on each child: the multi preset adds no object of its own here,
    // and no weighted children means no dividers.
    for (const auto& child : Children(parent))
        shown.push_back(
            child->gameObject()->GetComponent<CurrencyDisplay>()->CurrentAmount()->GetFormattedValue(false));
    EXPECT_EQ(shown, (std::vector<std::string>{"20", "5"}));
}

TEST_F(RewardDefinitionDisplayTest, ARandomCurrencyDefinitionShowsItsRawMinimumAndTheFactoredRange)
{
    auto root = GameObject::Create("Display");
    auto display = root->AddComponent<CurrencyRewardDefinitionDisplay>();
    display->CurrencyDisplay = root->AddComponent<CurrencyDisplay>();
    display->RandomAmountDisplay.m_FirstText =
        GameObject::Create("First", root->transform())->AddComponent<Engine::Text>();
    display->RandomAmountDisplay.m_SecondText =
        GameObject::Create("Second", root->transform())->AddComponent<Engine::Text>();
    // The currency display keeps the unscaled minimum 2, while the range texts multiply by the
    // factor: 2 * 10 = 20 and 4 * 10 = 40. The space before each number is the gap after a term,
    // and no term is set here.
    auto definition = Engine::MakeObject<RandomCurrencyIntRewardDefinition>(coins, 2, 4);
    definition->Factor = 10;

    display->SetRewardDefinition(definition, 0.0f);
    EXPECT_EQ(display->CurrencyDisplay.lock()->CurrentAmount()->GetFormattedValue(false), "2");
    EXPECT_EQ(display->RandomAmountDisplay.m_FirstText.lock()->text(), " 20");
    EXPECT_EQ(display->RandomAmountDisplay.m_SecondText.lock()->text(), " 40");
}

TEST_F(RewardDefinitionDisplayTest, AMinMaxDisplayWritesARangeOrOneExactAmount)
{
    DoubleMinMaxDisplay display;
    auto root = GameObject::Create("Texts");
    display.m_FirstText = GameObject::Create("First", root->transform())->AddComponent<Engine::Text>();
    display.m_SecondText = GameObject::Create("Second", root->transform())->AddComponent<Engine::Text>();
    auto visible = root->AddComponent<StateToggle>();
    display.m_DisplayToggle = visible;
    display.m_Term2 = Engine::MakeObject<Vesk::Localization::LocalizedString>();
    display.m_Term2->SetFallbackValue("from");
    display.m_Term3 = Engine::MakeObject<Vesk::Localization::LocalizedString>();
    display.m_Term3->SetFallbackValue("to");

    display.UpdateDisplay(2.0, 5.0);
    EXPECT_EQ(display.m_FirstText.lock()->text(), "from 2");
    EXPECT_EQ(display.m_SecondText.lock()->text(), "to 5");
    EXPECT_TRUE(visible->State());

    // The exact text is assigned only now, so the range above was written without it. Equal ends
    // then switch from the two range texts to this single one.
    display.m_ExactAmountText = GameObject::Create("Exact", root->transform())->AddComponent<Engine::Text>();
    display.UpdateDisplay(5.0, 5.0);
    EXPECT_EQ(display.m_ExactAmountText.lock()->text(), "5 x");

    display.m_HideWhenAmountIsOne = true;
    // 1.0001 must stay visible, so hiding applies to an amount of one and not to one that merely
    // rounds to it.
    display.UpdateDisplay(1.0001);
    EXPECT_TRUE(visible->State());
    display.UpdateDisplay(1.0);
    EXPECT_FALSE(visible->State());
}

TEST_F(RewardDefinitionDisplayTest, TheNumericProbabilityUsesAPointAndIntervalsPickTheFirstCeilingReached)
{
    auto root = GameObject::Create("Numeric");
    auto numeric = root->AddComponent<ProbabilityNumericDisplay>();
    numeric->ProbabilityText = root->AddComponent<Engine::Text>();
    // The input runs from 0 to 1, so 0.125 becomes 12.5 percent.
    numeric->SetNormalizedProbability(0.125f);
    EXPECT_EQ(numeric->ProbabilityText.lock()->text(), "12.5 %");

    auto term = [](const std::string& text) {
        auto localized = Engine::MakeObject<Vesk::Localization::LocalizedString>();
        localized->SetFallbackValue(text);
        return localized;
    };
    ProbabilityIntervalTranslator translator;
    translator.DefaultTerm = term("default");
    // Ceilings rise and include their own value: 0.1 still gives "rare", 0.25 passes 0.1 and stops
    // at 0.5, 0.75 stops at 1.0. A value above the last ceiling, such as 1.5, gets the default
    // term.
    translator.ProbabilityIntervals = {{0.1f, term("rare")}, {0.5f, term("common")}, {1.0f, term("sure")}};
    EXPECT_EQ(translator.GetTranslationForProbability(0.1f), "rare");
    EXPECT_EQ(translator.GetTranslationForProbability(0.25f), "common");
    EXPECT_EQ(translator.GetTranslationForProbability(0.75f), "sure");
    EXPECT_EQ(translator.GetTranslationForProbability(1.5f), "default");
}

} // namespace
} // namespace RewardDefinitionDisplayTests
