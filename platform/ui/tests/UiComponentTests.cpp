/*
 * Checks the values and signals of single UI components: what a setter does with input out of
 * range or not finite, when a change is told, and how a component depends on its object and
 * parents. Each test makes a component on an object of its own, sets values and reads them back,
 * without advancing a frame, so the setters have to take effect at once. Refused input shows as an
 * unchanged default.
 */
#include "platform/object/TypeName.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using namespace Engine;

namespace
{
class UiComponentTest : public EngineFixture
{
protected:
    // The object is named after its component type. Each call makes a new object, so two
    // components from here never share one.
    template <class T> Ptr<T> Make() { return GameObject::Create(TypeName<T>())->template AddComponent<T>(); }
};
} // namespace

TEST_F(UiComponentTest, SliderClampsAndRoundsWholeNumbersHalfToEven)
{
    struct Case
    {
        float min;
        float max;
        bool whole;
        float input;
        float expected;
    };
    // The last two rows pair clamping with rounding: 12.7 ends at 10 and -7 at -5. 2.5 goes to 2
    // and 3.5 to 4, which sets half to even apart from rounding halves up.
    const Case cases[] = {
        {0.0f, 1.0f, false, 0.25f, 0.25f}, {0.0f, 1.0f, false, -3.0f, 0.0f},  {0.0f, 1.0f, false, 7.0f, 1.0f},
        {0.0f, 10.0f, true, 3.4f, 3.0f},   {0.0f, 10.0f, true, 3.6f, 4.0f},   {0.0f, 10.0f, true, 2.5f, 2.0f},
        {0.0f, 10.0f, true, 3.5f, 4.0f},   {0.0f, 10.0f, true, 12.7f, 10.0f}, {-5.0f, 5.0f, true, -7.0f, -5.0f},
    };
    for (const auto& c : cases)
    {
        auto slider = Make<Slider>();
        // The range and the rounding are set before the value, as the value is fitted to whatever
        // holds when it arrives.
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.input);
        EXPECT_EQ(slider->value(), c.expected) << c.input << " in " << c.min << ".." << c.max;
    }
}

TEST_F(UiComponentTest, SliderNotifiesOnlyRealChanges)
{
    auto slider = Make<Slider>();
    std::vector<float> seen;
    slider->onValueChanged().AddListener([&](float value) { seen.push_back(value); });
    slider->SetMaxValue(10.0f);
    slider->SetValue(4.0f);
    slider->SetValue(4.0f);
    // The value moves to 6 silently; the 5 in the list comes from the shrinking range on the next
    // line.
    slider->SetValueWithoutNotify(6.0f);
    slider->SetMaxValue(5.0f); // the range shrinks below the value, which follows
    // 5 is whole already, so nothing changes and nothing is told.
    slider->SetWholeNumbers(true);
    EXPECT_EQ(seen, (std::vector<float>{4.0f, 5.0f}));
    EXPECT_EQ(slider->normalizedValue(), 1.0f);
    // Half of 0 to 5 is 2.5, which passes through the same rounding as a value set directly.
    slider->SetNormalizedValue(0.5f);
    EXPECT_EQ(slider->value(), 2.0f); // 2.5 rounds to even
}

TEST_F(UiComponentTest, ToggleNotifiesListenersUntilRemoved)
{
    auto toggle = Make<Toggle>();
    std::vector<bool> seen;
    // Kept in a variable because the same callback has to be handed over again for its removal.
    Signal<bool>::Callback listener([&](bool on) { seen.push_back(on); });
    toggle->onValueChanged().AddListener(listener);
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOn(false);
    toggle->SetIsOn(false);
    // Turns the toggle on unheard, so the last SetIsOn is a real change and only the removal keeps
    // it out of the list.
    toggle->SetIsOnWithoutNotify(true);
    toggle->onValueChanged().RemoveListener(listener);
    toggle->SetIsOn(false);
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(UiComponentTest, ButtonClicksOnlyWhenItCanBeUsed)
{
    auto button = Make<Button>();
    int clicks = 0;
    button->onClick().AddListener(Signal<>::Callback([&] { ++clicks; }));
    button->Press();
    button->SetInteractable(false);
    button->Press();
    // Each obstacle is lifted before the next is set, so each refused press has a single cause:
    // not interactable, component disabled, object inactive. Only the first press counts.
    button->SetInteractable(true);
    button->SetEnabled(false);
    button->Press();
    button->SetEnabled(true);
    button->gameObject()->SetActive(false);
    button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiComponentTest, ValuesClampToTheirRange)
{
    auto group = Make<CanvasGroup>();
    group->SetAlpha(1.5f);
    EXPECT_EQ(group->alpha(), 1.0f);
    // NaN compares false with both bounds, so it needs an answer of its own: 0, fully transparent.
    group->SetAlpha(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_TRUE(group->interactable());
    EXPECT_TRUE(group->blocksRaycasts());

    auto image = Make<Image>();
    image->SetFillAmount(-1.0f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    EXPECT_FALSE(image->hasSprite());
    auto sprite = MakeObject<Sprite>(MakeObject<Texture2D>(64, 32), Rect(0, 0, 64, 32));
    image->SetSprite(sprite);
    EXPECT_EQ(image->sprite(), sprite);
    EXPECT_EQ(image->preferredWidth(), 64.0f);
    EXPECT_EQ(image->preferredHeight(), 32.0f);

    auto canvas = Make<Canvas>();
    // Neither zero nor infinity is taken as a scale; the factor stays at its default of 1 instead
    // of moving to a nearest bound.
    canvas->SetScaleFactor(0.0f);
    canvas->SetScaleFactor(std::numeric_limits<float>::infinity());
    EXPECT_EQ(canvas->scaleFactor(), 1.0f);
    canvas->SetPlaneDistance(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(canvas->planeDistance(), 100.0f);

    auto label = Make<Text>();
    // An infinite size is refused with a log message and 14 stays, while the finite -3 below is
    // raised to 0.
    label->SetFontSize(std::numeric_limits<float>::infinity());
    EXPECT_EQ(label->fontSize(), 14.0f);
    EXPECT_THAT(log().Messages(), testing::Contains(testing::HasSubstr("A font size must be a finite number")));
    label->SetFontSize(-3.0f);
    EXPECT_EQ(label->fontSize(), 0.0f);
}

TEST_F(UiComponentTest, RichLabelIsATextLabel)
{
    auto label = Make<RichTextLabel>();
    label->SetText("<b>42</b>");
    // Looking up the base type finds the derived label, and it is the same object, so code that
    // knows only Text can work with it. The markup comes back as written.
    auto asText = label->gameObject()->GetComponent<Text>();
    ASSERT_EQ(asText, label);
    EXPECT_EQ(asText->text(), "<b>42</b>");
    EXPECT_EQ(asText->fontSize(), 14.0f);
}

TEST_F(UiComponentTest, NestedCanvasFindsItsRoot)
{
    auto outer = Make<Canvas>();
    auto innerObject = GameObject::Create("Inner", outer->transform());
    auto inner = innerObject->AddComponent<Canvas>();
    EXPECT_TRUE(outer->isRootCanvas());
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), outer);
    // A disabled canvas no longer counts as a parent, so the inner one becomes a root although the
    // hierarchy is unchanged.
    outer->SetEnabled(false);
    EXPECT_TRUE(inner->isRootCanvas());
}

TEST_F(UiComponentTest, AFontHasEveryGlyphUntilSomeAreRemoved)
{
    const auto font = MakeObject<FontAsset>();
    EXPECT_TRUE(font->HasCharacters("€ 4,99 ₹ ¥"));
    // Removes two separate characters, not the pair; the checks below meet them one at a time.
    font->RemoveCharacters("₹€");
    EXPECT_FALSE(font->HasCharacters("4,99 €"));
    EXPECT_FALSE(font->HasCharacters("₹"));
    EXPECT_TRUE(font->HasCharacters("$4.99 ¥"));
    // No character is asked for, so none can be lacking.
    EXPECT_TRUE(font->HasCharacters(""));
}
