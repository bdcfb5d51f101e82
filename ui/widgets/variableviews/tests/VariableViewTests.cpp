/*
 * Tests the three variable views on live scene objects by changing variables, pressing buttons and
 * switching components off and on. Results are read from label texts, from recorded toggle states
 * and from each variable's count of change subscriptions, which exposes handlers left behind or
 * added twice. The localization tests extend the common fixture with a small string table.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/variables/BoolVariable.h"
#include "data/variables/IntVariable.h"
#include "platform/localization/LocalizationService.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/localization/LocalizedStringReference.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/Text.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/testing/UiFixture.h"
#include "ui/widgets/variableviews/BoolVariableToggleButton.h"
#include "ui/widgets/variableviews/VariableDisplay.h"
#include "ui/widgets/variableviews/VariableDisplayLocalizationParamsManager.h"

namespace VariableViewTestSupport
{

using namespace Engine;
using namespace Vesk::CustomUI;
using Vesk::DataStructures::Variables::BoolVariable;
using Vesk::DataStructures::Variables::IntVariable;

// Stands in for a visual toggle and records each state it is told to show, so tests can check how
// often it was updated as well as its final state.
class RecordingToggle : public Vesk::StateControls::Toggle::AToggleableBehaviour
{
public:
    std::vector<bool> shown;

protected:
    void UpdateState(bool immediate) override
    {
        (void)immediate;
        shown.push_back(_state);
    }
};

class VariableViewTest : public Vesk::UI::Testing::UiFixture
{
protected:
    static Ptr<RichTextLabel> MakeLabel()
    {
        // The RectTransform goes on first, so the label is added to an object that already has
        // one.
        return GameObject::Create("Label")->AddComponent<RectTransform>()->gameObject()->AddComponent<RichTextLabel>();
    }

    static Ptr<IntVariable> MakeInt(int32_t value)
    {
        auto variable = MakeObject<IntVariable>();
        variable->SetValue(value);
        return variable;
    }
};

TEST_F(VariableViewTest, DisplayAddsItsPrefixAndSuffixOnlyWithTextAdditions)
{
    struct Case
    {
        bool additions;
        const char* prefix;
        const char* suffix;
        const char* format;
        const char* shown;
    };
    // The first row has a prefix but additions off, so it is ignored. In the third, "N0" turns
    // 1250 into "1,250" before the suffix is added.
    const Case cases[] = {{false, "x", "", "", "1250"},
                          {true, "x", "", "", "x1250"},
                          {true, "", " pts", "N0", "1,250 pts"},
                          {true, "<", ">", "", "<1250>"}};
    for (const Case& testCase : cases)
    {
        auto label = MakeLabel();
        auto display = GameObject::Create("Display")->AddComponent<VariableDisplay>();
        display->SetTextField(label);
        display->SetUseTextAdditions(testCase.additions);
        display->SetPrefix(testCase.prefix);
        display->SetSuffix(testCase.suffix);
        display->SetFormatString(testCase.format);
        // Must come last: the other setters only store their values, while this one writes the
        // label of an enabled display.
        display->SetPropertyToDisplay(MakeInt(1250));
        EXPECT_EQ(label->text(), testCase.shown) << testCase.prefix << testCase.suffix << testCase.format;
    }
}

TEST_F(VariableViewTest, DisplayFollowsItsVariableOnlyWhileEnabled)
{
    auto label = MakeLabel();
    auto variable = MakeInt(1);
    auto display = GameObject::Create("Display")->AddComponent<VariableDisplay>();
    display->SetTextField(label);
    display->SetPropertyToDisplay(variable);
    // Setting the variable has already subscribed once. Disabling must bring the count to 0 and
    // enabling back to 1; a forgotten removal would leave 2.
    display->SetEnabled(false);
    display->SetEnabled(true);
    EXPECT_EQ(variable->OnChangedEventCount(), 1) << "enabling again replaces the subscription";

    variable->SetValue(2);
    EXPECT_EQ(label->text(), "2");
    display->SetEnabled(false);
    // The label stays at "2" while the variable holds 3, so the later "3" can only come from the
    // update on enable.
    variable->SetValue(3);
    EXPECT_EQ(label->text(), "2");
    EXPECT_EQ(variable->OnChangedEventCount(), 0);

    display->SetEnabled(true);
    EXPECT_EQ(label->text(), "3") << "shown again once enabled";
    auto other = MakeInt(9);
    // Swapping while enabled moves the subscription and rewrites the label at once, with no
    // disable in between.
    display->SetPropertyToDisplay(other);
    EXPECT_EQ(variable->OnChangedEventCount(), 0) << "the former variable is let go";
    EXPECT_EQ(label->text(), "9");
}

TEST_F(VariableViewTest, ToggleButtonFlipsItsVariableOncePerClickHoweverOftenEnabled)
{
    auto variable = MakeObject<BoolVariable>();
    auto object = GameObject::Create("Switch");
    auto button = object->AddComponent<RectTransform>()->gameObject()->AddComponent<Button>();
    auto toggle = object->AddComponent<RecordingToggle>();
    // Kept inactive while the component is set up, because its setters do not subscribe; OnEnable
    // has to find all three references in place.
    object->SetActive(false);
    auto switcher = object->AddComponent<BoolVariableToggleButton>();
    switcher->SetBoolVariable(variable);
    switcher->SetButton(button);
    switcher->SetToggle(toggle);
    object->SetActive(true);
    // Together with the activation this makes four enables. If each left a click listener behind,
    // one press would flip the variable four times and end at false.
    for (int round = 0; round < 3; ++round)
    {
        switcher->SetEnabled(false);
        switcher->SetEnabled(true);
    }
    EXPECT_EQ(variable->OnChangedEventCount(), 1);

    // Drops the states recorded while enabling, so that only the press is seen.
    toggle->shown.clear();
    button->Press();
    EXPECT_TRUE(variable->GetValue());
    // Exactly one entry shows that the toggle is set by the change event alone and not a second
    // time by the click.
    EXPECT_EQ(toggle->shown, std::vector<bool>{true});
    button->Press();
    EXPECT_FALSE(variable->GetValue());

    switcher->SetEnabled(false);
    button->Press();
    EXPECT_FALSE(variable->GetValue()) << "a disabled switch does not listen";
    // Changed directly, not by a click, to show that the variable's subscription is gone too: the
    // toggle keeps its false state.
    variable->SetValue(true);
    EXPECT_FALSE(toggle->State());
}

// Prepares a text whose localized string reads "{count} for {price}", with the parameters manager
// on the same object, where Apply looks for the localize component.
class LocalizationParamsTest : public VariableViewTest
{
protected:
    void SetUp() override
    {
        VariableViewTest::SetUp();
        Write("en.json", R"({"$type": "Engine.Locale", "_Identifier": "en"})");
        Write("Shop_en.json", R"({"$type": "Engine.StringTable", "_TableCollectionName": "Shop",
            "_LocaleIdentifier": "en", "_Entries": [{"_Key": "Price", "_Id": 1, "_Localized": "{count} for {price}"}]})");
        // The files have to be written before the database loads them, and loaded before the
        // localization service reads its locale and table from them.
        database->LoadAll();
        LocalizationService::LoadFromAssets(*database);

        label = GameObject::Create("Offer")->AddComponent<RectTransform>()->gameObject()->AddComponent<Text>();
        auto localize = label->gameObject()->AddComponent<LocalizeStringEvent>();
        localize->SetStringReference(
            MakeObject<LocalizedStringReference>(TableReference("Shop"), TableEntryReference("Price")));
        manager = label->gameObject()->AddComponent<VariableDisplayLocalizationParamsManager>();
    }

    Ptr<Text> label;
    Ptr<VariableDisplayLocalizationParamsManager> manager;
};

TEST_F(LocalizationParamsTest, EveryChangeSetsTheParametersByName)
{
    auto count = MakeInt(3);
    auto price = MakeInt(1500);
    // "again" shares the count variable and has no placeholder in the text; it is there to test
    // the single subscription.
    manager->ParamValues() = {{"count", count, ""}, {"price", price, "N0"}, {"again", count, ""}};
    // The manager was added with an empty list, and filling the list subscribes to nothing.
    // Switching it off and on runs OnShow with the parameters present.
    manager->SetEnabled(false);
    manager->SetEnabled(true);
    EXPECT_EQ(label->text(), "3 for 1,500");
    EXPECT_EQ(count->OnChangedEventCount(), 1) << "one subscription for a variable used twice";

    count->SetValue(4);
    count->SetValue(5);
    price->SetValue(2000);
    EXPECT_EQ(label->text(), "5 for 2,000");
    // Still three after three further changes, as each Apply finds the existing parameters by
    // name.
    EXPECT_EQ(label->gameObject()->GetComponent<LocalizeStringEvent>()->StringReference()->Count(), 3);
    EXPECT_EQ(manager->GetParameterValue("price"), std::optional<std::string>("2,000"));
    EXPECT_EQ(manager->GetParameterValue("tax"), std::nullopt);
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());

    manager->SetEnabled(false);
    count->SetValue(6);
    EXPECT_EQ(label->text(), "5 for 2,000") << "a hidden manager does not follow";
    EXPECT_EQ(count->OnChangedEventCount(), 0);
}

TEST_F(LocalizationParamsTest, WithoutALocalizedStringNothingIsApplied)
{
    // With no string reference, Apply returns before it reaches the parameters.
    label->gameObject()->GetComponent<LocalizeStringEvent>()->SetStringReference(nullptr);
    manager->ParamValues() = {{"count", MakeInt(3), ""}, {"price", nullptr, ""}};
    manager->Apply();
    // A known name without a variable gives an empty string, not nullopt.
    EXPECT_EQ(manager->GetParameterValue("price"), std::optional<std::string>(""));
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());
}

} // namespace VariableViewTestSupport
