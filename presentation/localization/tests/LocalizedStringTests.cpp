/*
 * Tests localized texts from authored term to displayed string, along with the fonts, locale
 * selection and rich-text helpers around them. Most tests share a fixture with an English and a
 * German "Menu" table, so they can resolve real entries and switch language midway. The modifier,
 * builder and font-definition tests need no locale and run as plain tests. The JSON test uses the
 * bare engine fixture and checks both the resulting term and the number of reported errors.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/localization/Locale.h"
#include "platform/localization/LocalizationService.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/localization/StartupLocaleSelector.h"
#include "platform/localization/StringTable.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/Text.h"
#include "platform/ui/RichTextLabel.h"
#include "presentation/localization/ColoredLocalizedString.h"
#include "presentation/localization/ConditionalLocalizedString.h"
#include "presentation/localization/FilteredSystemLocaleSelector.h"
#include "presentation/localization/LocalizeFont.h"
#include "presentation/localization/LocalizeStringEventExtensions.h"
#include "presentation/localization/LocalizedFontDefinition.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/localization/LocalizedStringExtensions.h"
#include "presentation/localization/LocalizedStringJson.h"
#include "presentation/localization/LocalizedStringParams.h"
#include "presentation/localization/RichTextBuilder.h"
#include "presentation/localization/RichTextModifiers.h"
#include "presentation/localization/RichTextVariable.h"
#include "presentation/localization/RuntimeStringVariable.h"

namespace LocalizedStringTestSupport
{

using namespace Engine;
using namespace Vesk::Localization;
using namespace Vesk::Localization::Bridge;
using namespace Vesk::Localization::Bridge::RichTextModifiers;

// Two locales with a "Menu" table each, built in code.
class LocalizedStringTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        english = MakeObject<Locale>("en");
        german = MakeObject<Locale>("de");
        LocalizationService::AddLocale(english);
        LocalizationService::AddLocale(german);
        // Both tables use the same ids and keys, so one reference resolves in either language.
        // "Hello" carries two placeholders for the parameter tests.
        AddTable("en", {{1, "Play", "Play"}, {2, "Hello", "Hello {name}, {count} coins"}});
        AddTable("de", {{1, "Play", "Spielen"}, {2, "Hello", "Hallo {name}, {count} Münzen"}});
        // Every fixture test therefore starts in English.
        LocalizationService::SetSelectedLocale(english);
    }

    // Adds one locale's table under the shared name "Menu"; the entries are taken by value so that
    // they can be moved in.
    static void AddTable(const char* locale, std::vector<StringTableEntry> entries)
    {
        auto table = MakeObject<StringTable>("Menu", locale);
        for (auto& entry : entries)
            table->AddEntry(std::move(entry));
        LocalizationService::AddStringTable(table);
    }

    Ptr<Locale> english;
    Ptr<Locale> german;
};

TEST_F(LocalizedStringTest, SetTermSplitsAtTheFirstSlashAndIgnoresMalformedTerms)
{
    struct Case
    {
        std::string term;
        std::string table;
        std::string entry;
    };
    // The last two terms have no slash, so the reference must keep its earlier "Old" and "Entry".
    // In "a/b/c" the second slash belongs to the entry name.
    const std::vector<Case> cases = {
        {"Menu/Play", "Menu", "Play"}, {"a/b/c", "a", "b/c"}, {"NoSlash", "Old", "Entry"}, {"", "Old", "Entry"}};
    for (const auto& c : cases)
    {
        // Built anew for each case, so no term carries over to the next.
        LocalizedString reference(TableReference("Old"), TableEntryReference("Entry"));
        LocalizedStringExtensions::SetTerm(reference, c.term);
        EXPECT_EQ(reference.tableReference().tableCollectionName, c.table) << c.term;
        EXPECT_EQ(reference.tableEntryReference().key(), c.entry) << c.term;
    }
    // The constructor takes the same form of term, and ToString looks it up in the selected
    // English table.
    LocalizedString fromTerm("Menu/Play");
    EXPECT_EQ(fromTerm.Term(), "Menu/Play");
    EXPECT_EQ(fromTerm.ToString(), "Play");
}

TEST_F(LocalizedStringTest, GetTermNamesKeyIdsThroughTheLoadedTableAndIsNoneWhenEmpty)
{
    // A default-made reference has no names, so it has no term at all rather than an empty one.
    EXPECT_FALSE(LocalizedString().Term().has_value());
    // The reference holds only id 1; the key "Play" has to come from the loaded table.
    LocalizedString byId(TableReference("Menu"), TableEntryReference(int64_t{1}));
    EXPECT_EQ(byId.Term(), "Menu/Play");
    // No entry has id 99, so there is no key to build a term from.
    LocalizedString unknownId(TableReference("Menu"), TableEntryReference(int64_t{99}));
    EXPECT_FALSE(unknownId.Term().has_value());
}

TEST_F(LocalizedStringTest, AColoredTextCarriesItsColoursBesideItsTerm)
{
    // The arguments are two pairs of a switch and a colour. The second pair is switched off, yet
    // its colour must still be kept.
    ColoredLocalizedString text(true, Color::red(), false, Color::blue());
    // The fixture has no "Dialogs" table, which shows that a term made of names needs no lookup.
    text.SetTerm("Dialogs/Title");
    EXPECT_EQ(text.Term(), "Dialogs/Title");
    EXPECT_TRUE(text.UseColor());
    EXPECT_EQ(text.Color(), Color::red());
    EXPECT_FALSE(text.UseSecondaryColor());
    EXPECT_EQ(text.SecondaryColor(), Color::blue());
}

TEST_F(LocalizedStringTest, EmptyReferencesGiveTheirSafeTexts)
{
    // The two kinds of empty reference differ: EMPTY() shows nothing, while a default-made one
    // shows the undefined-term text unless it has a fallback.
    EXPECT_EQ(LocalizedString::EMPTY()->ToString(), "");
    EXPECT_EQ(LocalizedString().ToString(), "Undefined Term");
    LocalizedString withFallback;
    withFallback.SetFallbackValue("Soon");
    EXPECT_EQ(withFallback.ToString(), "Soon");
    // A null pointer is replaced by a usable reference with a recognisable term, so callers can go
    // on without a null check.
    EXPECT_EQ(LocalizedStringExtensions::GetSafe(Ptr<LocalizedString>())->Term(), "Invalid/Undefined Term");
    auto set = MakeObject<LocalizedString>("Menu/Play");
    // Compares pointers: a reference that is set comes back as the same object, not as a copy.
    EXPECT_EQ(LocalizedStringExtensions::GetSafe(set), set);
}

TEST_F(LocalizedStringTest, LegacyTermIsAppliedOnceAfterLoading)
{
    LocalizedString reference;
    reference.SetLegacyTerm("Menu/Play");
    reference.OnAfterDeserialize();
    EXPECT_EQ(reference.Term(), "Menu/Play");
    // Once emptied, the old term cannot overwrite a newer one if the callback runs again.
    EXPECT_TRUE(reference.LegacyTerm().empty());
}

TEST_F(LocalizedStringTest, WithLocalizedParametersLastValueWinsAndValuesStayLiteral)
{
    LocalizedString empty;
    // An empty reference gives an empty text and must not collect the parameter either, hence the
    // count of 0.
    EXPECT_EQ(LocalizedStringExtensions::WithLocalizedParameters(empty, {{"name", "x"}}), "");
    EXPECT_EQ(empty.Count(), 0);

    LocalizedString hello("Menu/Hello");
    LocalizedStringExtensions::WithLocalizedParameters(hello, {{"name", "Ann"}, {"count", "1"}});
    // Only "name" is passed here, so "1" remains from the call before. The value "{count}" appears
    // as typed, because inserted values are not formatted a second time.
    EXPECT_EQ(LocalizedStringExtensions::WithLocalizedParameters(hello, {{"name", "{count}"}}),
              "Hello {count}, 1 coins");

    // The second parameter is itself a localized text, so the count placeholder receives the
    // English "Play".
    std::vector<Ptr<ILocalizedStringParam>> items = {
        std::make_shared<StringLocalizedStringParam>("name", "Bo"),
        std::make_shared<TermLocalizedStringParam>("count", MakeObject<LocalizedString>("Menu/Play"))};
    EXPECT_EQ(LocalizedStringExtensions::WithLocalizedParameters(hello, items), "Hello Bo, Play coins");
}

TEST_F(LocalizedStringTest, ParameterSetTwiceKeepsTheLastAndListenersFollowValueAndLocale)
{
    auto hello = MakeObject<LocalizedString>("Menu/Hello");
    LocalizedStringExtensions::SetParameterValue<std::string>(*hello, "name", "Ann");
    LocalizedStringExtensions::SetParameterValue<int32_t>(*hello, "count", 1);
    // Remembered to show below that setting a parameter again updates the same variable object
    // instead of replacing it.
    const auto firstCount = hello->Find("count");
    std::vector<std::string> first, second;
    // The callbacks need names because the same objects are passed again to remove them.
    LocalizedStringReference::StringChangedCallback a([&](std::string text) { first.push_back(text); });
    LocalizedStringReference::StringChangedCallback b([&](std::string text) { second.push_back(text); });
    hello->AddStringChangedListener(a);
    hello->AddStringChangedListener(b);

    // Both listeners should now receive "Hello Ann, 5 coins"; the locale change then sends the
    // German text with the same parameters.
    LocalizedStringExtensions::SetParameterValue<int32_t>(*hello, "count", 5);
    EXPECT_EQ(hello->Find("count"), firstCount);
    LocalizationService::SetSelectedLocale(german);

    // Only the last text and the presence of the English one are checked, so the test does not fix
    // how many times a listener is called.
    for (const auto* texts : {&first, &second})
    {
        ASSERT_FALSE(texts->empty());
        EXPECT_EQ(texts->back(), "Hallo Ann, 5 Münzen");
        EXPECT_NE(std::find(texts->begin(), texts->end(), "Hello Ann, 5 coins"), texts->end());
    }
    // The callbacks capture local vectors by reference, so they are removed while those still
    // exist.
    hello->RemoveStringChangedListener(a);
    hello->RemoveStringChangedListener(b);
}

TEST_F(LocalizedStringTest, LocalizeStringEventGetsAReferenceWhenItHasNoneAndRefreshesOnlyWhenAsked)
{
    auto object = GameObject::Create("Label");
    auto label = object->AddComponent<Text>();
    auto event = object->AddComponent<LocalizeStringEvent>();
    // The last argument turns the refresh off. The event starts without a reference, so setting a
    // parameter has to create one first.
    LocalizeStringEventExtensions::SetParameterValue<std::string>(*event, "name", "Ann", false);
    ASSERT_NE(event->StringReference(), nullptr);
    EXPECT_TRUE(event->StringReference()->ContainsKey("name"));

    // The label was never passed to the event; sharing the game object is enough for the text to
    // reach it.
    LocalizeStringEventExtensions::SetTerm(*event, "Menu/Play");
    EXPECT_EQ(label->text(), "Play");
}

TEST_F(LocalizedStringTest, RuntimeStringVariableRaisesOnlyOnChange)
{
    RuntimeStringVariable variable("a");
    int raised = 0;
    Signal<IVariable*>::Callback counter([&](IVariable*) { ++raised; });
    variable.ValueChanged().AddListener(counter);
    // Equal to the value from the constructor, so nothing is raised.
    variable.SetValue("a");
    EXPECT_EQ(raised, 0);
    variable.SetValue("b");
    variable.SendValueChangedEvent();
    // One call comes from the change to "b" and one from the explicit send, which raises even
    // though the text is unchanged.
    EXPECT_EQ(raised, 2);
}

TEST_F(LocalizedStringTest, ConditionalTextIsFixedOrLocalized)
{
    // The fixed text is returned as given, while the reference is resolved in the selected
    // language.
    EXPECT_EQ(ConditionalLocalizedString(std::string("d")).Value(), "d");
    EXPECT_EQ(ConditionalLocalizedString(MakeObject<LocalizedString>("Menu/Play")).Value(), "Play");
}

TEST_F(LocalizedStringTest, LocalizeFontFollowsTheSelectedLanguage)
{
    using namespace Vesk::Localization::Fonts;
    auto defaultFont = MakeObject<FontAsset>();
    auto germanFont = MakeObject<FontAsset>();
    // Only German has an override, so English must fall back to the default preset.
    auto definition = MakeObject<LocalizedFontDefinition>(
        FontPreset{defaultFont, nullptr},
        std::vector<LanguageOverridePreset>{{{"German"}, FontPreset{germanFont, nullptr}}});
    auto object = GameObject::Create("Label");
    auto label = object->AddComponent<RichTextLabel>();
    object->AddComponent<LocalizeFont>()->SetDefinition(definition);
    // The font is in place right after the definition is set, without waiting for a language
    // change.
    EXPECT_EQ(label->font(), defaultFont);
    LocalizationService::SetSelectedLocale(german);
    // The component reacts to the locale change by itself; nothing here asks it to refresh.
    EXPECT_EQ(label->font(), germanFont);
}

TEST_F(LocalizedStringTest, FilteredSelectorPassesOnAnIgnoredLocale)
{
    // The system language is static state shared with other tests, so it is saved here and put
    // back at the end. The EXPECT checks do not leave the test early, so the restore is reached
    // even when one of them fails.
    const std::string previous = SystemLanguageLocaleSelector::systemLanguage();
    SystemLanguageLocaleSelector::SetSystemLanguage("de");
    Bridge::FilteredSystemLocaleSelector selector;
    const std::vector<Ptr<Locale>> available = {english, german};
    EXPECT_EQ(selector.GetStartupLocale(available), german);
    german->AddMetadata(std::make_shared<Bridge::IgnoreLocale>());
    // English is still available, but the selector answers null instead of picking it, which
    // leaves the choice to whoever asks next.
    EXPECT_EQ(selector.GetStartupLocale(available), nullptr);
    SystemLanguageLocaleSelector::SetSystemLanguage(previous);
}

TEST(RichTextModifierTest, ModifiersWrapAsTheirKindSays)
{
    struct Case
    {
        Ptr<ARichTextModifier> modifier;
        std::string expected;
    };
    // Bold is applied before italic and so sits inside it. Upper case comes after bold and changes
    // the tag too, giving "<B>X</B>". In the last case strikethrough is named first but still ends
    // up outside, because Apply fixes the order and not the flags as written.
    const std::vector<Case> cases = {
        {std::make_shared<ColorRichTextModifier>(Color(1.0f, 0.0f, 0.0f, 1.0f)), "<color=#FF0000FF>x</color>"},
        {std::make_shared<PrefixSuffixRichTextModifier>("(", ")"), "(x)"},
        {std::make_shared<SizeRichTextModifier>(1.5f), "<size=150%>x</size>"},
        {std::make_shared<StyleRichTextModifier>(FontStyles::Bold | FontStyles::Italic), "<i><b>x</b></i>"},
        {std::make_shared<StyleRichTextModifier>(FontStyles::Bold | FontStyles::UpperCase), "<B>X</B>"},
        {std::make_shared<StyleRichTextModifier>(FontStyles::Strikethrough | FontStyles::Underline), "<s><u>x</u></s>"},
    };
    // The modifier's name is printed on failure to tell the cases apart.
    for (const auto& c : cases)
        EXPECT_EQ(c.modifier->Apply("x"), c.expected) << c.modifier->Name();
}

TEST(RichTextVariableTest, ModifiersApplyInOrderAndPlayerTextOpensNoTag)
{
    auto name = std::make_shared<StringVariable>("<b>Eve");
    RichTextVariable rich(name, {std::make_shared<PrefixSuffixRichTextModifier>("[", "]"),
                                 std::make_shared<StyleRichTextModifier>(FontStyles::Bold)});
    // Traced from the inside out: the "<" of the name is enclosed in no-parse tags, the brackets
    // go around the whole name, and bold goes around the brackets. The only working bold tag is
    // the modifier's own.
    EXPECT_EQ(std::get<std::string>(rich.GetSourceValue()), "<b>[<noparse><</noparse>b>Eve]</b>");

    // A number takes the formatting path instead of the escaping one; 2.0 gives 200%.
    RichTextVariable number(std::make_shared<IntVariable>(7), {std::make_shared<SizeRichTextModifier>(2.0f)});
    EXPECT_EQ(std::get<std::string>(number.GetSourceValue()), "<size=200%>7</size>");
}

TEST(RichTextBuilderTest, BuildsMarkupAndExportClears)
{
    RichTextBuilder builder;
    // The RGB form drops the alpha digits, so opaque blue is "0000FF".
    builder.BeginBold().AddText("a").EndBold().BeginColorRGB(Color(0.0f, 0.0f, 1.0f, 1.0f)).EndColor();
    // The RGBA form keeps them, so white with alpha 0 ends in "00". Each sprite brings its own
    // leading blank.
    builder.AddSprite("coin").AddColoredRGBASprite("gem", Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Exporting with false leaves the buffer filled, so the next export has something to clear and
    // the one after it must be empty.
    EXPECT_EQ(builder.Export(false), "<b>a</b><color=#0000FF></color> <sprite name=\"coin\"> <sprite name=\"gem\" "
                                     "color=#FFFFFF00>");
    builder.Export(true);
    EXPECT_EQ(builder.Export(), "");
    // Compares addresses, to prove that both calls answer the same builder.
    EXPECT_EQ(&RichTextBuilder::CachedBuilder(), &RichTextBuilder::CachedBuilder());
}

TEST(LocalizedFontDefinitionTest, FirstOverrideListingTheLanguageWinsElseDefault)
{
    using namespace Vesk::Localization::Fonts;
    auto defaultFont = MakeObject<FontAsset>();
    auto firstFont = MakeObject<FontAsset>();
    auto secondFont = MakeObject<FontAsset>();
    // "Japanese" is listed in both overrides on purpose, so the order of the list decides which
    // font it gets.
    LocalizedFontDefinition definition(
        FontPreset{defaultFont, nullptr},
        {{{"Japanese", "Chinese"}, FontPreset{firstFont, nullptr}}, {{"Japanese"}, FontPreset{secondFont, nullptr}}});
    EXPECT_EQ(definition.GetLanguageFontPreset("Japanese").Font(), firstFont);
    // A language that no override lists gets the default preset.
    EXPECT_EQ(definition.GetLanguageFontPreset("Klingon").Font(), defaultFont);
    EXPECT_TRUE(definition.IsMatching(defaultFont, nullptr));
    // The first font belongs only to an override, and a match is expected for the default preset's
    // font alone.
    EXPECT_FALSE(definition.IsMatching(firstFont, nullptr));
}

using LocalizedStringJsonTest = EngineFixture;

TEST_F(LocalizedStringJsonTest, TermsAndReferenceObjectsReadAndMalformedOnesAreReported)
{
    struct Case
    {
        const char* json;
        std::optional<std::string> term;
        int errors;
    };
    // An empty term is valid and clears the reference without an error. "Play" has no slash, so it
    // names a table without an entry and is rejected; 5 is neither a string nor an object. Both
    // bad values must leave the text as it was.
    const Case cases[] = {
        {R"("Menu/Play")", "Menu/Play", 0},
        {R"({"Table": "Menu", "Entry": "Play"})", "Menu/Play", 0},
        {R"({"Table": "Menu", "Entry": "Play", "_LegacyTerm": "Old/Term"})", "Old/Term", 0},
        {R"("")", std::nullopt, 0},
        {R"("Play")", "Keep/This", 1},
        {R"(5)", "Keep/This", 1},
    };
    TypeRegistry types;
    AssetDatabase database("unused");
    for (const Case& c : cases)
    {
        // A fresh context for each case starts the error counts at zero.
        AssetLoadContext context(database, types, "Texts.json", nullptr);
        // Starts with a term that no input contains, so an untouched text can be told from one
        // that was read.
        auto text = MakeObject<LocalizedString>("Keep/This");
        // Each fragment is placed as the value of "_Text"; the read must answer true exactly when
        // the case expects no errors.
        EXPECT_TRUE(LocalizedStringJson::Read(ParseJson(std::string(R"({"_Text": )") + c.json + "}"), "_Text", context,
                                              text) == (c.errors == 0))
            << c.json;
        EXPECT_EQ(text->Term(), c.term) << c.json;
        // The two counts are added because a half-named term is reported as a non-fatal error, and
        // the test does not care which kind a bad value raises.
        EXPECT_EQ(context.ErrorCount() + context.NonFatalErrorCount(), c.errors) << c.json;
    }
}

} // namespace LocalizedStringTestSupport
