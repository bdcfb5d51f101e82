/*
 * Checks how language displays, language buttons and the button constructor react to the selected
 * locale kept in LocalizationService. The fixture registers two locales with one flag sprite each,
 * and its helpers build an object with a flag image, toggles and a label, then hand those parts to
 * the view under test. Texts, fonts and selection toggles are checked right after a change, while
 * flags arrive only after Step(), so the order of changes, steps and expectations is part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include "platform/assets/Prefab.h"
#include "platform/localization/Locale.h"
#include "platform/localization/LocalizationService.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "presentation/localization/LocalizedFontDefinition.h"
#include "presentation/localization/views/CurrentLanguageDisplay.h"
#include "presentation/localization/views/LanguageButton.h"
#include "presentation/localization/views/LanguageButtonsConstructor.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace LanguageViewsTestSupport
{

using namespace Engine;
using namespace Vesk::Localization;

// Makes the abstract toggle usable without visuals: the state is kept by the base, so tests can
// read State() although UpdateState does nothing.
class StateToggle : public Vesk::StateControls::Toggle::AToggleableBehaviour
{
protected:
    void UpdateState(bool /*immediate*/) override {}
};

// The parts a view writes to, kept by the test so that they can still be read after the view
// itself is destroyed. MakeParts fills it by position, so the field order must match the order
// there.
struct LanguageObject
{
    Ptr<Image> flag;
    Ptr<StateToggle> loaded;
    Ptr<StateToggle> selected;
    Ptr<RichTextLabel> label;
};

class LanguageViewsTest : public EngineFixture
{
protected:
    // The base set-up comes first. English is added before German, which the constructor test
    // relies on when it expects English at index 0, and it is selected so that tests start from a
    // known language.
    void SetUp() override
    {
        EngineFixture::SetUp();
        english = MakeObject<Locale>("en");
        german = MakeObject<Locale>("de");
        LocalizationService::AddLocale(english);
        LocalizationService::AddLocale(german);
        LocalizationService::SetSelectedLocale(english);
        // Both sprites share the table and key and differ only in the locale code, so the locale
        // alone decides which flag is loaded.
        LocalizationService::AddLocalizedAsset("LocalizedAssets", "Flag", "en", englishFlag);
        LocalizationService::AddLocalizedAsset("LocalizedAssets", "Flag", "de", germanFlag);
    }

    static Ptr<Sprite> MakeSprite() { return MakeObject<Sprite>(nullptr, Rect(0.0f, 0.0f, 4.0f, 4.0f)); }

    static LanguageObject MakeParts(const Ptr<GameObject>& object)
    {
        // Braced initializers run left to right, so the first StateToggle becomes loaded and the
        // second selected.
        return {object->AddComponent<Image>(), object->AddComponent<StateToggle>(), object->AddComponent<StateToggle>(),
                object->AddComponent<RichTextLabel>()};
    }

    // Leaves the definition unset, so a test can prepare the parts first and choose when the flag
    // load begins.
    static Ptr<LanguageDisplay> MakeDisplay(LanguageObject& parts, Ptr<Fonts::LocalizedFontDefinition> fonts = nullptr)
    {
        auto object = GameObject::Create("Language");
        parts = MakeParts(object);
        auto display = object->AddComponent<LanguageDisplay>();
        display->Setup(parts.flag, parts.loaded, parts.label, std::move(fonts));
        return display;
    }

    Ptr<LanguageButton> MakeButton(const Ptr<Locale>& locale, LanguageObject& parts)
    {
        auto object = GameObject::Create("Language");
        // The tests press through the view's Button(), so the object needs a Button component as
        // well.
        object->AddComponent<Button>();
        parts = MakeParts(object);
        auto button = object->AddComponent<LanguageButton>();
        button->Setup(parts.flag, parts.loaded, parts.label, nullptr);
        button->SetSelectedToggle(parts.selected);
        // Comes last, when the parts and the selected toggle are already in place to receive the
        // locale's state.
        button->SetDefinition(locale);
        return button;
    }

    Ptr<Locale> english;
    Ptr<Locale> german;
    // Member initializers run before SetUp, which registers these sprites. They are two separate
    // objects, so comparing pointers tells the flags apart.
    Ptr<Sprite> englishFlag = MakeSprite();
    Ptr<Sprite> germanFlag = MakeSprite();
};

TEST_F(LanguageViewsTest, PressingAButtonSelectsItsLanguageOnEveryButton)
{
    LanguageObject englishParts;
    LanguageObject germanParts;
    const auto englishButton = MakeButton(english, englishParts);
    const auto germanButton = MakeButton(german, germanParts);
    EXPECT_TRUE(englishParts.selected->State());
    // Nothing was pressed yet: the toggles reflect the English selection made in SetUp.
    EXPECT_FALSE(germanParts.selected->State());
    EXPECT_EQ(germanParts.label->text(), "Deutsch");

    germanButton->Button()->Press();
    EXPECT_EQ(LocalizationService::SelectedLocale(), german);
    EXPECT_FALSE(englishParts.selected->State());
    EXPECT_TRUE(germanParts.selected->State());

    // A destroyed button no longer follows the selection.
    DestroyImmediate(germanButton);
    englishButton->Button()->Press();
    EXPECT_TRUE(englishParts.selected->State());
    // Still true from the German press: a button that kept following the selection would have
    // turned it off when English was selected.
    EXPECT_TRUE(germanParts.selected->State());
}

TEST_F(LanguageViewsTest, FlagArrivesLaterAndFontFollowsTheLanguage)
{
    const auto germanFont = MakeObject<FontAsset>();
    const auto germanMaterial = MakeObject<Material>("Text");
    // The default preset is empty and the override is listed under the language name "German", not
    // the code "de", so finding germanFont on the label shows that the override was matched.
    const auto fonts = MakeObject<Fonts::LocalizedFontDefinition>(
        Fonts::FontPreset{}, std::vector<Fonts::LanguageOverridePreset>{{{"German"}, {germanFont, germanMaterial}}});
    LanguageObject parts;
    const auto display = MakeDisplay(parts, fonts);
    // Switched on beforehand, so that the false below can only come from SetDefinition resetting
    // it while the new flag loads.
    parts.loaded->SetState(true);
    display->SetDefinition(german);
    EXPECT_FALSE(parts.loaded->State());
    EXPECT_EQ(parts.label->font(), germanFont);
    EXPECT_EQ(parts.label->fontSharedMaterial(), germanMaterial);

    // The load finishes during this step; only then are the sprite set and the loaded toggle
    // switched on.
    Step();
    EXPECT_EQ(parts.flag->sprite(), germanFlag);
    EXPECT_TRUE(parts.loaded->State());
}

TEST_F(LanguageViewsTest, FlagLoadedAfterTheDisplayIsDestroyedChangesNothing)
{
    LanguageObject parts;
    const auto display = MakeDisplay(parts);
    display->SetDefinition(german);
    // Destroys the display between the flag request and its completion; the image and toggle stay
    // readable through parts.
    DestroyImmediate(display);
    Step();
    EXPECT_EQ(parts.flag->sprite(), nullptr);
    EXPECT_FALSE(parts.loaded->State());
}

TEST_F(LanguageViewsTest, CurrentLanguageDisplayFollowsTheSelection)
{
    auto object = GameObject::Create("Current");
    const auto parts = MakeParts(object);
    const auto display = object->AddComponent<CurrentLanguageDisplay>();
    display->Setup(parts.label, parts.flag, parts.loaded);
    // SetDefinition is not called here: the display takes the selected locale by itself, and the
    // step also brings in the first flag.
    Step();
    EXPECT_EQ(parts.label->text(), "English");
    EXPECT_EQ(parts.flag->sprite(), englishFlag);

    LocalizationService::SetSelectedLocale(german);
    EXPECT_EQ(parts.label->text(), "Deutsch");
    // The name changes at once, but loaded falls back to false until the German flag arrives in
    // the next step.
    EXPECT_FALSE(parts.loaded->State());
    Step();
    EXPECT_EQ(parts.flag->sprite(), germanFlag);
    EXPECT_TRUE(parts.loaded->State());
    Ptr<Locale> current;
    EXPECT_TRUE(display->TryGetCurrentLanguage(current));
    EXPECT_EQ(current, german);
}

TEST_F(LanguageViewsTest, ConstructorBuildsOneButtonPerLocaleUnderItsRootAndRebuildsOnRequest)
{
    // The filler adds the two components that the pressed buttons need; no flag, label or toggle
    // is set up, so buttons must cope without them.
    const auto buttonTemplate = Prefab::FromFiller("LanguageButton", [](const Ptr<GameObject>& root) {
        root->AddComponent<Button>();
        root->AddComponent<LanguageButton>();
    });
    const auto root = GameObject::Create("Buttons")->AddComponent<RectTransform>();
    const auto constructor = GameObject::Create("Languages")->AddComponent<LanguageButtonsConstructor>();
    constructor->SetButtonTemplate(buttonTemplate);
    constructor->SetButtonsRoot(root);
    // No BuildButtons call is needed for the first set: the constructor builds it during this
    // step, after template and root were given.
    Step();
    const auto buttons = constructor->Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->LanguageDefinition(), english);
    EXPECT_EQ(buttons[1]->LanguageDefinition(), german);
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(buttons[1]->transform()->parent(), root);
    buttons[1]->Button()->Press();
    EXPECT_EQ(LocalizationService::SelectedLocale(), german);

    LocalizationService::AddLocale(MakeObject<Locale>("fr"));
    // The return value holds only the new buttons. The two earlier ones are checked after the next
    // step, when the root must hold 3 children and not 2 + 3 = 5.
    EXPECT_EQ(constructor->BuildButtons().size(), 3u);
    Step();
    EXPECT_EQ(root->childCount(), 3) << "the earlier buttons are gone";
}

TEST_F(LanguageViewsTest, ConstructorWithoutAUsableTemplateLogsAndBuildsNothing)
{
    const auto constructor = GameObject::Create("Languages")->AddComponent<LanguageButtonsConstructor>();
    // Two failures are told apart by their log text: first no template at all, then a template
    // whose object lacks a LanguageButton.
    EXPECT_TRUE(constructor->BuildButtons().empty());
    EXPECT_TRUE(log().ContainsFragment("has no _ButtonTemplate"));
    constructor->SetButtonTemplate(Prefab::FromFiller("Plain", [](const Ptr<GameObject>&) {}));
    EXPECT_TRUE(constructor->BuildButtons().empty());
    EXPECT_TRUE(log().ContainsFragment("Template 'Plain' has no LanguageButton"));
    // Gives the constructor its chance to build on its own, as it does in the test above, before
    // the children are counted.
    Step();
    EXPECT_EQ(constructor->transform()->childCount(), 0);
}

} // namespace LanguageViewsTestSupport
