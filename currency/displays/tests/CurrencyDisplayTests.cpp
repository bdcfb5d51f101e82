/*
 * Drives a currency display and a definition display through their setters and reads the outcome
 * back from the labels and images wired to them. The fixture gives the display two outputs, a
 * plain value label and a localized label fed by a localization event, so one amount change can be
 * checked in both. Later checks in a test often depend on state left by earlier ones, so the order
 * of the steps matters.
 */
#include <gtest/gtest.h>

#include "currency/displays/CurrencyDefinitionDisplay.h"
#include "currency/displays/CurrencyDisplay.h"
#include "currency/displays/tests/CurrencyDisplayTestSupport.h"
#include "currency/view/SimpleCurrencyFormatter.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/localization/LocalizedString.h"

namespace CurrencyDisplayTests
{

using namespace CurrencyDisplayTestSupport;
using namespace Vesk::CurrencySystem::View;
using Engine::GameObject;
using AmountPtr = CurrencyDisplay::AmountPtr;

class CurrencyDisplayTest : public CurrencyDisplayFixture
{
protected:
    void SetUp() override
    {
        CurrencyDisplayFixture::SetUp();
        object = GameObject::Create("Display");
        display = object->AddComponent<CurrencyDisplay>();
        valueLabel = GameObject::Create("Value")->AddComponent<Engine::Text>();
        Use(display->ValueText(), valueLabel, true);
        auto localizedObject = GameObject::Create("Localized");
        localizedLabel = localizedObject->AddComponent<Engine::Text>();
        // The event shares its object with the Text above, and the prefix test reads the event's
        // output from that Text.
        localized = localizedObject->AddComponent<Engine::LocalizeStringEvent>();
        localized->SetStringReference(Engine::MakeObject<Vesk::Localization::LocalizedString>("Shop/Price"));
        display->SetLocalizedValueText(localized);
    }

    Ptr<GameObject> object;
    Ptr<CurrencyDisplay> display;
    Ptr<Engine::Text> valueLabel;
    Ptr<Engine::Text> localizedLabel;
    Ptr<Engine::LocalizeStringEvent> localized;
};

TEST_F(CurrencyDisplayTest, WithoutCurrencyTitleAndDescriptionReadUnknownAndUntoggledLabelsAreLeftAlone)
{
    auto title = GameObject::Create("Title")->AddComponent<Engine::Text>();
    auto description = GameObject::Create("Description")->AddComponent<Engine::Text>();
    // A marker text: its element is registered as disabled below, so UpdateVisual must leave it as
    // it is.
    description->SetText("kept");
    auto definitionDisplay = GameObject::Create("Definition")->AddComponent<CurrencyDefinitionDisplay>();
    Use(definitionDisplay->TitleText(), title, true);
    Use(definitionDisplay->DescriptionText(), description, false);

    definitionDisplay->UpdateVisual();
    EXPECT_EQ(title->text(), "N/A");
    EXPECT_EQ(description->text(), "kept");

    // The title label is reused while it still reads N/A, so the next check proves that the
    // amount's currency was written to it.
    Use(display->TitleText(), title, true);
    display->SetAmount(Gold(5));
    EXPECT_EQ(title->text(), gold->CurrencyTitle());
    display->SetAmount(AmountPtr(CurrencyAmount<>::CreateNew<int32_t>(nullptr, 5)));
    EXPECT_EQ(title->text(), "N/A") << "an amount without a currency has no title";
}

TEST_F(CurrencyDisplayTest, PrefixAndSuffixSurroundTheValueInTheLabelAndInValue)
{
    struct Case
    {
        std::string prefix;
        std::string suffix;
        std::string label;
    };
    // Every case formats 1500; the angle brackets of the last one stay set on the display for the
    // checks after the loop.
    const std::vector<Case> cases = {
        {"", "", "1,500"}, {"x", "", "x1,500"}, {"", " gold", "1,500 gold"}, {"<", ">", "<1,500>"}};
    for (const Case& testCase : cases)
    {
        display->SetPrefix(testCase.prefix);
        display->SetSuffix(testCase.suffix);
        display->SetAmount(Gold(1500));
        EXPECT_EQ(valueLabel->text(), testCase.label);
        EXPECT_EQ(localizedLabel->text(), "Costs " + testCase.label);
    }

    display->SetUseThousandsSeparator(false);
    display->SetAmount(Gold(1500));
    EXPECT_EQ(valueLabel->text(), "<1500>");
    // 1500 shortens to 1K, still surrounded by the prefix and suffix in force. The amount itself
    // does not change here, so UpdateText is called to redraw the label.
    auto formatter = Engine::MakeObject<SimpleLetterSuffixedCurrencyFormatter>();
    display->SetCurrencyFormatter(formatter);
    display->UpdateText();
    EXPECT_EQ(valueLabel->text(), "<1K>") << "a formatter replaces the amount's own text";
}

TEST_F(CurrencyDisplayTest, AmountsChangeWithTheirEventAndWrongOrMissingOnesAreRefused)
{
    std::vector<std::pair<std::string, std::string>> events;
    display->OnCurrencyAmountChange().AddListener([&events](const AmountPtr& previous, const AmountPtr& current) {
        events.emplace_back(previous ? previous->GetFormattedValue(false) : "none",
                            current ? current->GetFormattedValue(false) : "none");
    });

    display->SetCurrencyDefinition(gold);
    EXPECT_EQ(display->CurrencyDefinition(), gold);
    EXPECT_EQ(valueLabel->text(), "0");
    EXPECT_TRUE(events.empty()) << "a new currency shows its zero amount without the event";

    display->SetAmount<int32_t>(7);
    display->SetAmount<int32_t>(gold, 9);
    // Stops the test on a wrong count, since the next lines index into events.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], std::make_pair(std::string("0"), std::string("7")));
    EXPECT_EQ(events[1], std::make_pair(std::string("7"), std::string("9")));

    // Four refusals in a row: a double for a currency that took int amounts above, a null amount,
    // a null pocket and a null currency. Together they must log the message once and leave the
    // display on gold with 9.
    display->SetAmount<double>(2.5);
    display->SetAmount(AmountPtr());
    display->SetAmount(Ptr<ACurrencyPocket<>>());
    display->SetCurrencyDefinition(nullptr);
    EXPECT_EQ(LoggedCount(Engine::LogLevel::Error, "Failed to set amount!"), 1);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(display->CurrencyDefinition(), gold);
    EXPECT_EQ(valueLabel->text(), "9");

    // A pocket of another currency is accepted while gold is on display, unlike the bare 2.5
    // above.
    display->SetAmount(wallet->GetCurrencyPocket(dust));
    EXPECT_EQ(valueLabel->text(), "0.5") << "a pocket shows its display value";
}

TEST_F(CurrencyDisplayTest, TheSkinColoursAndPicturesOnlyEnabledElementsWithIds)
{
    auto red = Engine::MakeObject<Vesk::VisualPresets::ColorVisualID>();
    auto icon = Engine::MakeObject<Vesk::VisualPresets::SpriteVisualID>();
    auto sprite = Engine::MakeObject<Engine::Sprite>(nullptr, Engine::Rect(0, 0, 1, 1));
    auto skin = std::dynamic_pointer_cast<CurrencySkin>(gold->CurrencySkin());
    skin->colors[red] = Engine::Color(1, 0, 0, 1);
    skin->sprites[icon] = sprite;

    auto coloured = GameObject::Create("Coloured")->AddComponent<Engine::Image>();
    auto disabled = GameObject::Create("Disabled")->AddComponent<Engine::Image>();
    auto pictured = GameObject::Create("Pictured")->AddComponent<Engine::Image>();
    // Three cases for colours: an enabled image, a disabled one with the same ID, and an enabled
    // entry without a graphic, which must be passed over.
    display->UpdatedGraphicColors() = {{coloured, red, true}, {disabled, red, false}, {nullptr, red, true}};
    // The image that is disabled for colours is enabled here but has no sprite ID, so it must stay
    // without a sprite.
    display->UpdatedImageSprites() = {{pictured, icon, true}, {disabled, nullptr, true}};

    display->SetCurrencyDefinition(gold);
    EXPECT_EQ(coloured->color(), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(disabled->color(), Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(pictured->sprite(), sprite);
    EXPECT_EQ(disabled->sprite(), nullptr);
}

} // namespace CurrencyDisplayTests
