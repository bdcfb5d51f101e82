/*
 * Tests the presentation module from authored JSON to working objects. The fixture writes a small
 * set of linked assets, and each test loads the database, some after adding files of their own,
 * then inspects the objects or the logged errors. Covered are type registration, shared looks, bad
 * fields, prefab components, locale data and the translation between saved ids and assets. Tests
 * that need the translators go through `LoadGlobalData`, which loads the files first and then the
 * global data that names them.
 */
#include "presentation/PresentationModule.h"

#include <string>

#include <gtest/gtest.h>

#include "data/globaldata/GlobalData.h"
#include "data/serialization/JsonSerializer.h"
#include "data/testing/ContentFixture.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/Prefab.h"
#include "platform/json/Json.h"
#include "platform/localization/Locale.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "presentation/localization/FilteredSystemLocaleSelector.h"
#include "presentation/localization/LocalizationPreloader.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"
#include "presentation/render/meshmerge/MeshMerger.h"
#include "presentation/visualpresets/VisualPresetDefinedBundle.h"
#include "presentation/visualpresets/VisualPresetDefinition.h"
#include "presentation/visualpresets/VisualPresets.h"
#include "presentation/visualpresets/VisualSwitcherBundle.h"
#include "presentation/visualpresets/VisualSwitchers.h"

namespace PresentationModuleTests
{

using namespace Vesk::VisualPresets;
using Engine::Ptr;

// The modules up to this one, with a shared look, its ids and both translators authored in the content folder.
class PresentationModuleTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        auto& types = Engine::TypeRegistry::Global();
        // Comes before any loading, because the `$type` names in the files are resolved through
        // the registry.
        Vesk::Presentation::RegisterPresentationModule(types, reboots);
        // Each asset has two names: files refer to it by `guid` ("c-title"), while saved data uses
        // `_UniqueID` ("title-color").
        Write("TitleColor.json", R"({"$type": "Vesk.VisualPresets.ColorVisualID", "guid": "c-title",
                                     "_UniqueID": "title-color"})");
        Write("Title.json", R"({"$type": "Vesk.VisualPresets.StringVisualID", "guid": "s-title",
                                "_UniqueID": "title"})");
        // Holds a colour preset, a null and a text preset in that order, so reading it back shows
        // both the dropped null and the sorting.
        Write("Look.json", R"({"$type": "Vesk.VisualPresets.VisualPresetDefinition", "guid": "look",
            "_UniqueID": "look", "_Bundle": {"_Presets": [
                {"$type": "Vesk.VisualPresets.ColorVisualPreset",
                 "_Elements": [{"_VisualId": {"$ref": "c-title"}, "_PresetValue": {"r": 1, "g": 0, "b": 0, "a": 1}}]},
                null,
                {"$type": "Vesk.VisualPresets.LocalizedStringVisualPreset",
                 "_Elements": [{"_VisualId": {"$ref": "s-title"}, "_PresetValue": "Menu/Play"}]}]}})");
        // Has no presets of its own; its bundle only points to "look", so whatever it yields comes
        // from there.
        Write("Shared.json", R"({"$type": "Vesk.VisualPresets.VisualPresetDefinition", "guid": "shared",
            "_UniqueID": "shared", "_Bundle": {"$type": "Vesk.VisualPresets.VisualPresetDefinedBundle",
                                               "_Definitions": [{"$ref": "look"}]}})");
        // Lists the assets that the translator can find by their unique id.
        Write("VisualIDs.json", R"({"$type": "Vesk.VisualPresets.VisualIDTranslator", "guid": "ids",
            "_Definitions": [{"$ref": "c-title"}, {"$ref": "s-title"}]})");
        Write("Looks.json", R"({"$type": "Vesk.VisualPresets.VisualPresetDefinitionTranslator", "guid": "looks",
            "_Definitions": [{"$ref": "look"}, {"$ref": "shared"}]})");
        // Ties each translator class, together with its base, to the guid of the asset that
        // provides it.
        Write("GlobalData.json",
              R"({"$type": "Vesk.Data.GlobalData", "_RegisteredScriptableObjects": [)" +
                  Record(typeid(VisualIDTranslator), typeid(VisualIDTranslator::TranslatorBase), "ids") + "," +
                  Record(typeid(VisualPresetDefinitionTranslator),
                         typeid(VisualPresetDefinitionTranslator::TranslatorBase), "looks") +
                  "]}");
    }

    // Builds one entry of `_RegisteredScriptableObjects`. The guid is pasted in without escaping,
    // so it must not contain quotes or backslashes.
    static std::string Record(std::type_index type, std::type_index base, const std::string& guid)
    {
        return R"({"_Type": {"_ClassRef": ")" + ClassRef(type) + R"("}, "_BaseTypes": [{"_ClassRef": ")" +
               ClassRef(base) + R"("}], "_AssetReference": ")" + guid + R"("})";
    }

    void LoadGlobalData()
    {
        // The files go first, as `GlobalData.json` is one of them and refers to the translator
        // assets by guid.
        database->LoadAll();
        Engine::Task<> load = Vesk::Data::GlobalData::Instance()->Load(nullptr);
        // Loading may need several frames. The loop stops as soon as the task is done and gives up
        // after 10 steps, so a stuck load fails the assertion instead of hanging.
        for (int frame = 0; frame < 10 && !load.IsCompleted(); ++frame)
            Step(1);
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(load.IsCompletedSuccessfully());
    }

    bool Logged(Engine::LogLevel level, std::string_view fragment)
    {
        // Matches part of a message, so callers needn't know the text around it, such as the file
        // name.
        for (const std::string& message : log().Messages(level))
            if (message.find(fragment) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(PresentationModuleTest, RegistersItsTypesOverRegisteredBases)
{
    const auto& types = Engine::TypeRegistry::Global();
    // Spread over the module's areas; the name is printed on failure because the loop would
    // otherwise hide which one is absent.
    for (const char* name :
         {"Vesk.VisualPresets.ColorVisualID", "Vesk.VisualPresets.SpriteSheetVisualID",
          "Vesk.VisualPresets.VisualIDTranslator", "Vesk.VisualPresets.GradientVisualPreset",
          "Vesk.VisualPresets.VisualPresetDefinedBundle", "Vesk.VisualPresets.VisualPresetDefinitionTranslator",
          "Vesk.VisualPresets.TemplateVisualSwitcher", "Vesk.VisualPresets.VisualPresetDisplay",
          "Vesk.NotificationIcons.GlobalNotificationHolder", "Vesk.NotificationIcons.NotificationIconsManager",
          "Vesk.NotificationIcons.NotificationModifierViewBehaviour", "Vesk.Localization.LanguageButton",
          "Vesk.Localization.LanguageButtonsConstructor", "Vesk.Localization.Fonts.LocalizedFontDefinition",
          "Vesk.Localization.Bridge.RichTextModifiers.StyleRichTextModifier",
          "Vesk.DynamicSprites.DynamicSpriteDisplay", "Vesk.Render.MeshMerge.MeshMerger",
          "Vesk.Render.UI.ColorizeShader.UIColorizedEffect"})
        EXPECT_NE(types.Find(name), nullptr) << name;
    // Validation covers the whole registry, so only problems that mention one of this module's
    // areas count as failures.
    for (const std::string& problem : types.Validate())
        for (const char* area : {"Vesk.VisualPresets", "Vesk.NotificationIcons", "Vesk.Localization",
                                 "Vesk.DynamicSprites", "Vesk.Render"})
            EXPECT_EQ(problem.find(area), std::string::npos) << problem;
}

TEST_F(PresentationModuleTest, ASharedLookReadsFromItsFileAndFillsItsSlots)
{
    LoadGlobalData();
    EXPECT_TRUE(database->FailedFiles().empty());
    const auto look = database->Get<VisualPresetDefinition>("look");
    const auto shared = database->Get<VisualPresetDefinition>("shared");
    ASSERT_NE(look, nullptr);
    ASSERT_NE(look->Bundle(), nullptr);
    const auto presets = look->Bundle()->EnumeratePresets();
    // Fatal on failure, since the next check reads the first element.
    ASSERT_EQ(presets.size(), 2u) << "the null entry is left out";
    // The text preset was authored last but comes out first, so the order is not that of the file.
    EXPECT_NE(std::dynamic_pointer_cast<LocalizedStringVisualPreset>(presets[0]), nullptr) << "sorted: 10 before 20";
    std::shared_ptr<LocalizedStringVisualPreset> texts;
    // The type of the pointer passed in selects the preset to look for.
    ASSERT_TRUE(look->Bundle()->TryGetPreset(texts));
    Engine::Any title;
    ASSERT_TRUE(texts->TryGet(database->Get<StringVisualID>("s-title"), title));
    // The file holds the plain string "Menu/Play"; reading turns it into a localized string with
    // that term.
    EXPECT_EQ(title.As<Ptr<Vesk::Localization::LocalizedString>>()->Term(), "Menu/Play");

    ASSERT_NE(std::dynamic_pointer_cast<VisualPresetDefinedBundle>(shared->Bundle()), nullptr);
    // Shared pointers compare by address, so equality means that both looks give out the same
    // preset objects, not equal copies.
    EXPECT_EQ(shared->Bundle()->EnumeratePresets(), presets);

    auto image = Engine::GameObject::Create("Title")->AddComponent<Engine::Image>();
    auto colors = std::make_shared<ColorVisualSwitcher>();
    colors->AddElement(image, database->Get<ColorVisualID>("c-title"));
    VisualSwitcherBundle switchers;
    switchers.Switchers().push_back(colors);
    // The colour travels the full way: the shared look leads to "look", its colour preset gives
    // red for "c-title", and the switcher sets that on the image.
    switchers.ApplyPresets(shared);
    EXPECT_EQ(image->color(), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));

    // Elements dropped after loading are still there for the unload's reset of their ids.
    texts->ClearElements();
    // The local `look` pointer keeps the object alive after the database lets go of it, so its
    // bundle can still be inspected.
    database->Clear();
    EXPECT_EQ(look->Bundle(), nullptr) << "unloading resets what the asset read";
}

TEST_F(PresentationModuleTest, BadPresetFieldsAreReportedWithTheirFileAndField)
{
    struct Case
    {
        const char* presets;
        const char* message;
    };
    // The first three cases break an element: an id of the wrong type, the same id twice, and text
    // where a colour belongs. The last two name a `$type` that can't stand in a preset list.
    const Case cases[] = {
        {R"([{"$type": "Vesk.VisualPresets.ColorVisualPreset", "_Elements": [{"_VisualId": {"$ref": "s-title"}}]}])",
         "refers to 's-title' of type StringVisualID, expected ColorVisualID"},
        {R"([{"$type": "Vesk.VisualPresets.ColorVisualPreset", "_Elements": [{"_VisualId": {"$ref": "c-title"}},
             {"_VisualId": {"$ref": "c-title"}}]}])",
         "lists the visual id 'TitleColor' again"},
        {R"([{"$type": "Vesk.VisualPresets.ColorVisualPreset", "_Elements": [{"_PresetValue": "red"}]}])",
         "_PresetValue"},
        {R"([{"$type": "Vesk.VisualPresets.ColorVisualSwitcher"}])", "not assignable to IVisualPreset"},
        {R"([{"$type": "Engine.GameObject"}])", "Engine.GameObject"},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        // A separate file per case, `Bad0.json` to `Bad4.json`. Nothing here removes the earlier
        // ones, so the check below looks for this path among the failed files instead of expecting
        // just one.
        const std::string path = "Bad" + std::to_string(index++) + ".json";
        // The added braces close `_Bundle` and then the asset, so a case supplies only the preset
        // array.
        Write(path, std::string(R"({"$type": "Vesk.VisualPresets.VisualPresetDefinition", "_Bundle": {"_Presets": )") +
                        c.presets + "}}");
        database->LoadAll();
        EXPECT_NE(std::ranges::find(database->FailedFiles(), path), database->FailedFiles().end()) << c.presets;
        EXPECT_TRUE(Logged(Engine::LogLevel::Error, c.message)) << c.message;
    }
}

TEST_F(PresentationModuleTest, TemplateComponentsReadTheirFieldsAndABadOneStopsTheInstance)
{
    Write("Badge.json", R"({"$type": "Vesk.NotificationIcons.GlobalNotificationHolder", "guid": "badge"})");
    // Left open after `_ModifierType`; each prefab below appends its own number, the count and the
    // closing brace.
    const std::string modifier = R"({"$type": "Vesk.NotificationIcons.NotificationModifierViewBehaviour",
        "_NotificationHolder": {"$ref": "badge"}, "_ModifierType": )";
    // The root is inactive, so the instance can be examined before its components are shown.
    Write("Seen.json", R"({"$type": "Engine.Prefab", "guid": "seen", "root": {"name": "Seen", "active": false,
        "components": [)" + modifier +
                           R"(2, "_NotificationCount": 4},
            {"$type": "Vesk.Render.MeshMerge.MeshMerger", "AutoApply": false, "RendererSettings": {"CastShadows": 2}}]}})");
    Write("BadSeen.json", R"({"$type": "Engine.Prefab", "guid": "bad-seen", "root": {"name": "BadSeen",
        "components": [)" + modifier +
                              R"(9, "_NotificationCount": -1}]}})");
    database->LoadAll();
    const auto holder = database->Get<Vesk::NotificationIcons::GlobalNotificationHolder>("badge");
    const auto instance = Engine::Instantiate(database->Get<Engine::Prefab>("seen"));
    ASSERT_NE(instance, nullptr);
    const auto merger = instance->GetComponent<Vesk::Render::MeshMerge::MeshMerger>();
    EXPECT_FALSE(merger->AutoApply);
    // The number 2 in the file maps to `TwoSided`.
    EXPECT_EQ(merger->RendererSettings.CastShadows, Engine::ShadowCastingMode::TwoSided);
    // Showing the view is what makes the modifier act. Its holder is the same "badge" asset
    // fetched above, so the count of 4 is visible there.
    instance->SetActive(true);
    EXPECT_EQ(holder->OwnNotificationsCount(), 4) << "the modifier sets its holder when its view shows";

    // One bad component is enough to get no instance at all.
    EXPECT_EQ(Engine::Instantiate(database->Get<Engine::Prefab>("bad-seen")), nullptr);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "_ModifierType' must be 0 to 4, but is 9"));
    // Both faults sit in the same component and both are logged, so reading continues after the
    // first error.
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "_NotificationCount' must not be negative, but is -1"));
}

TEST_F(PresentationModuleTest, LocaleMetadataAndThePreloaderReadTheirAuthoredForms)
{
    // The metadata entry carries only a type; its presence on the locale is the whole information.
    Write("Hidden.json", R"({"$type": "Engine.Locale", "guid": "hidden", "_Identifier": "xx",
                             "_Metadata": [{"$type": "Vesk.Localization.Bridge.IgnoreLocale"}]})");
    database->LoadAll();
    const auto hidden = database->Get<Engine::Locale>("hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->HasMetadata<Vesk::Localization::Bridge::IgnoreLocale>());

    struct Case
    {
        const char* json;
        Engine::PreloadBehavior mobile;
        int errors;
    };
    // 3 is the highest accepted value and 0 the lowest; 4 is out of range and "all" is not a
    // number, and each of those two must count as exactly one error.
    const Case cases[] = {
        {R"({"_MobilePreloadBehavior": 3, "_WebGLPreloadBehavior": 0})", Engine::PreloadBehavior::PreloadAllLocales, 0},
        {R"({"_MobilePreloadBehavior": 4})", Engine::PreloadBehavior::PreloadSelectedLocale, 1},
        {R"({"_MobilePreloadBehavior": "all"})", Engine::PreloadBehavior::PreloadSelectedLocale, 1},
    };
    for (const Case& c : cases)
    {
        // A fresh context for each case, so the error count starts from zero.
        Engine::AssetLoadContext context(*database, Engine::TypeRegistry::Global(), "Loader.json", nullptr);
        std::string json = c.json;
        // Inserted right after the opening brace, with a trailing comma. That gives valid JSON
        // only because each case starts with a brace and has at least one field.
        json.insert(1, R"("$type": "Vesk.Localization.LocalizationPreloader", )");
        std::shared_ptr<Vesk::Loader::ILoadable> item;
        // Wrapped in an outer object because the reader looks its value up by key, here "item".
        context.ReadPolymorphic(Engine::ParseJson(R"({"item": )" + json + "}"), "item", item);
        EXPECT_EQ(context.ErrorCount(), c.errors) << c.json;
        if (c.errors == 0)
        {
            const auto preloader = std::dynamic_pointer_cast<Vesk::Localization::LocalizationPreloader>(item);
            // The item is read through the `ILoadable` interface, so the cast also proves that
            // `$type` chose the concrete class.
            ASSERT_NE(preloader, nullptr);
            EXPECT_EQ(preloader->m_MobilePreloadBehavior, c.mobile);
            EXPECT_EQ(preloader->m_WebGLPreloadBehavior, Engine::PreloadBehavior::NoPreloading);
        }
    }
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "_MobilePreloadBehavior' must be 0 to 3, but is 4"));
}

TEST_F(PresentationModuleTest, TranslatorsTurnSavedIdsIntoAssetsAndBack)
{
    LoadGlobalData();
    const auto ids = VisualIDTranslator::Instance();
    const auto looks = VisualPresetDefinitionTranslator::Instance();
    ASSERT_NE(ids, nullptr);
    ASSERT_NE(looks, nullptr);
    const auto titleColor = database->Get<ColorVisualID>("c-title");
    // Looked up by the unique id "title-color", not by the guid "c-title" used to fetch the asset.
    EXPECT_EQ(ids->GetDefinition("title-color"), titleColor);
    EXPECT_EQ(looks->GetDefinition("shared"), database->Get<VisualPresetDefinition>("shared"));

    const auto unknownID = ids->GetDefinition("gone");
    ASSERT_NE(std::dynamic_pointer_cast<ColorVisualID>(unknownID), nullptr);
    EXPECT_FALSE(unknownID->IsValid());
    // The placeholder remembers the id it was asked for, so saving again writes "gone" and loses
    // nothing.
    EXPECT_EQ(unknownID->SaveID(), "gone");
    EXPECT_EQ(ids->GetDefinition("gone"), unknownID) << "one placeholder per id";
    const auto unknownLook = looks->GetDefinition("gone");
    ASSERT_NE(unknownLook, nullptr);
    EXPECT_FALSE(unknownLook->IsValid());
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "definition with id 'gone' not found"));

    Vesk::Serialization::JsonSerializerSettings settings;
    // Each translator converts its own kind of asset, so visual ids and looks both need their
    // converter here.
    settings.Converters = {ids->GetConverter(), looks->GetConverter()};
    const Vesk::Serialization::JsonSerializer serializer(settings);
    // Mixes a colour id, a text id and a placeholder behind the common base type.
    const std::vector<Ptr<ABaseVisualID>> saved = {titleColor, database->Get<StringVisualID>("s-title"), unknownID};
    const Engine::Json json = serializer.ToJson(saved);
    // Only the unique ids are written, as plain strings and in list order.
    EXPECT_EQ(json, Engine::Json::parse(R"(["title-color", "title", "gone"])"));
    // Compares pointers, so reading must return the very same objects. This holds for "gone" too,
    // because the translator hands out one placeholder per id.
    EXPECT_EQ(serializer.FromJson<std::vector<Ptr<ABaseVisualID>>>(json), saved);
    EXPECT_EQ(serializer.FromJson<Ptr<VisualPresetDefinition>>(serializer.ToJson(looks->GetDefinition("look"))),
              database->Get<VisualPresetDefinition>("look"));
}

} // namespace PresentationModuleTests
