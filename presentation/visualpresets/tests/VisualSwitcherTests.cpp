/*
 * Runs presets through real switchers onto scene objects and checks what the targets show
 * afterwards. The fixture links three colour ids to three grey images through one switcher in a
 * bundle; most colour tests build a preset with Colors, apply it and compare the images. Other
 * tests create their own labels, renderers, particle systems or parents and call the switcher
 * directly or through a separate bundle. Bundle merging, sorting, migration, nested definitions
 * and the visiting of localized strings are covered here as well, because they decide which
 * presets reach a switcher.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/Prefab.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "presentation/visualpresets/VisualPresetDefinedBundle.h"
#include "presentation/visualpresets/VisualPresetExtensions.h"
#include "presentation/visualpresets/VisualPresets.h"
#include "presentation/visualpresets/VisualSwitcherBundle.h"
#include "presentation/visualpresets/VisualSwitchers.h"

namespace VisualSwitcherTestSupport
{

using namespace Engine;
using namespace Vesk::VisualPresets;
using Vesk::Localization::LocalizedString;

const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);
const Color kBlue(0.0f, 0.0f, 1.0f, 1.0f);
// The starting colour of the images. No preset here uses it, so a grey image proves that nothing
// was written to it.
const Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);

// Three images with colour ids x, y and z, each shown by one colour switcher of a switcher bundle.
class VisualSwitcherTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        auto colors = std::make_shared<ColorVisualSwitcher>();
        // Ids, images and the switcher's elements grow together, so index 1 means the same slot in
        // all three.
        for (int index = 0; index < 3; ++index)
        {
            ids.push_back(MakeObject<ColorVisualID>());
            images.push_back(GameObject::Create("Image")->AddComponent<Image>());
            images.back()->SetColor(kGrey);
            colors->AddElement(images.back(), ids.back());
        }
        // The member and the bundle share one switcher, so a test can edit an element through the
        // member and see the effect when it applies presets through the bundle.
        switcher = colors;
        switchers.Switchers().push_back(colors);
    }

    // Builds a preset from pairs of slot index and colour. An index must be 0, 1 or 2, since it is
    // used on ids unchecked; slots not listed get no element, and an empty list gives an empty
    // preset.
    std::shared_ptr<ColorVisualPreset> Colors(std::vector<std::pair<int, Color>> values) const
    {
        auto preset = std::make_shared<ColorVisualPreset>();
        for (const auto& [index, color] : values)
            preset->Set(ids[static_cast<size_t>(index)], color);
        return preset;
    }

    // Parallel to images: the id at an index belongs to the image at the same index.
    std::vector<Ptr<ColorVisualID>> ids;
    std::vector<Ptr<Image>> images;
    std::shared_ptr<ColorVisualSwitcher> switcher;
    VisualSwitcherBundle switchers;
};

TEST_F(VisualSwitcherTest, MergedBundleGivesTheLaterPresetTheSlotsBothList)
{
    // Slot 1 is in both presets: it turns red with a and then blue with b. Slot 0 appears only in
    // a and slot 2 only in b, so the result is red, blue, blue.
    const VisualPresetBundle a({Colors({{0, kRed}, {1, kRed}})});
    const VisualPresetBundle b({Colors({{1, kBlue}, {2, kBlue}})});
    const VisualPresetBundle merged(a, b);
    // The merged bundle shares the preset objects and puts those of the first bundle in front.
    EXPECT_EQ(merged.Presets()[0], a.Presets()[0]);
    switchers.ApplyPresets(&merged);
    EXPECT_EQ(images[0]->color(), kRed);
    EXPECT_EQ(images[1]->color(), kBlue);
    EXPECT_EQ(images[2]->color(), kBlue);
}

TEST_F(VisualSwitcherTest, DisabledElementsMissingIdsAndOtherKindsLeaveTargetsAlone)
{
    // Replaces the element of slot 0 with a disabled one for the same image and id, so the red
    // meant for it must not arrive.
    switcher->Elements()[0] = std::make_shared<ColorVisualSwitcher::Element>(images[0], ids[0], false);
    auto sprites = std::make_shared<SpriteVisualPreset>();
    sprites->Set(MakeObject<SpriteVisualID>(), MakeObject<Sprite>(nullptr, Rect(0.0f, 0.0f, 1.0f, 1.0f)));
    // No element here shows a sprite, so this preset has to pass without any effect on the images.
    switchers.ApplyPresets(sprites);
    switchers.ApplyPresets(Colors({{0, kRed}, {1, kRed}}));
    EXPECT_EQ(images[0]->color(), kGrey);
    EXPECT_EQ(images[1]->color(), kRed);
    // Slot 2 is enabled but has no value in the preset, which must leave its colour alone and not
    // reset it.
    EXPECT_EQ(images[2]->color(), kGrey);
}

TEST_F(VisualSwitcherTest, BundleArraysStopAtTheFirstMissingBundle)
{
    const VisualPresetBundle a({Colors({{0, kRed}})});
    const VisualPresetBundle b({Colors({{1, kBlue}})});
    // The null entry sits between two usable bundles: a turns image 0 red, and b is not reached,
    // so image 1 stays grey.
    switchers.ApplyPresets(std::vector<const VisualPresetBundle*>{&a, nullptr, &b});
    EXPECT_EQ(images[0]->color(), kRed);
    EXPECT_EQ(images[1]->color(), kGrey);
}

TEST_F(VisualSwitcherTest, DefinedBundlesEnumerateDefinitionsFirstAndSkipCycles)
{
    auto shared = MakeObject<VisualPresetDefinition>();
    shared->SetBundle(
        std::make_shared<VisualPresetBundle>(std::vector<VisualPresetBundle::PresetPtr>{Colors({{0, kRed}})}));
    // The bundle's own preset colours slot 1 and the shared definition colours slot 0. As the
    // slots differ, both results are visible whatever the order.
    VisualPresetDefinedBundle defined({Colors({{1, kBlue}})});
    defined.Definitions().push_back(shared);
    std::shared_ptr<ColorVisualPreset> own;
    // The lookup by type returns the bundle's own preset and not the red one from the definition.
    ASSERT_TRUE(defined.TryGetPreset(own));
    EXPECT_EQ(own, defined.Presets()[0]);
    EXPECT_EQ(defined.EnumeratePresets().size(), 2u);
    switchers.ApplyPresets(&defined);
    EXPECT_EQ(images[0]->color(), kRed);
    EXPECT_EQ(images[1]->color(), kBlue);

    VisualPresetDefinedBundle onlyDefinitions;
    onlyDefinitions.Definitions().push_back(shared);
    // Without presets of its own the lookup fails, even though enumerating the same bundle yields
    // the definition's preset.
    EXPECT_FALSE(onlyDefinitions.TryGetPreset(own));
    EXPECT_EQ(onlyDefinitions.EnumeratePresets().size(), 1u);

    // A definition whose bundle lists that definition again.
    auto looping = MakeObject<VisualPresetDefinition>();
    looping->SetName("Loop");
    auto loopBundle =
        std::make_shared<VisualPresetDefinedBundle>(std::vector<VisualPresetBundle::PresetPtr>{Colors({{2, kGreen}})});
    loopBundle->Definitions().push_back(looping);
    looping->SetBundle(loopBundle);
    // Enumerating enters the definition, meets the same bundle again and stops there. The green
    // preset is therefore counted once, and the repeat is logged with the definition's name.
    EXPECT_EQ(loopBundle->EnumeratePresets().size(), 1u);
    EXPECT_TRUE(log().ContainsFragment("[VisualPresetDefinedBundle] Definition 'Loop' includes itself"));
    // Definition and bundle refer to each other; clearing the bundle undoes that circle before the
    // test ends.
    looping->SetBundle(nullptr);
}

TEST_F(VisualSwitcherTest, BundlesSortByKindAndTrySetAsksOnlyAcceptingPresets)
{
    auto strings = std::make_shared<StringVisualPreset>();
    auto sprites = std::make_shared<SpriteVisualPreset>();
    auto colors = Colors({});
    // Given out of order and with a gap: the bundle drops the null and sorts to strings, colours,
    // sprites.
    VisualPresetBundle bundle({colors, nullptr, sprites, strings});
    ASSERT_EQ(bundle.Presets().size(), 3u);
    EXPECT_EQ(bundle.Presets()[0], strings);
    EXPECT_EQ(bundle.Presets()[1], colors);
    EXPECT_EQ(bundle.Presets()[2], sprites);

    VisualPresetBundle noColors({strings});
    // A bundle without a colour preset refuses the colour and does not create a preset for it; the
    // string preset stays empty too.
    EXPECT_FALSE(noColors.TrySet(ids[0], Any(kRed)));
    EXPECT_EQ(strings->ElementsCount(), 0);
    EXPECT_TRUE(bundle.TrySet(ids[0], Any(kRed)));
    EXPECT_EQ(colors->ElementsCount(), 1);
}

TEST_F(VisualSwitcherTest, MigrationMovesFilledLegacyEntriesOnce)
{
    auto legacyColors = Colors({{0, kRed}, {1, kRed}});
    auto legacySprites = std::make_shared<SpriteVisualPreset>();
    VisualPresetBundle bundle;
    // Two presets go in but only the filled one moves. The empty sprite preset adds no entry,
    // which leaves a single preset with the two colours.
    bundle.TryMigratePresets({legacyColors, legacySprites});
    ASSERT_EQ(bundle.Presets().size(), 1u);
    EXPECT_EQ(bundle.Presets()[0]->ElementsCount(), 2);
    EXPECT_EQ(legacyColors->ElementsCount(), 0);
    // The first call emptied the colour preset, so repeating the migration finds nothing to move
    // and makes no duplicate.
    bundle.TryMigratePresets({legacyColors, legacySprites});
    EXPECT_EQ(bundle.Presets().size(), 1u);

    // Migration empties its source, so a copy is used; the fixture's switcher must still have its
    // three elements at the end.
    auto legacySwitcher = switcher->GetCopy();
    VisualSwitcherBundle migrated;
    migrated.TryMigrateSwitchers({legacySwitcher});
    // The second call meets a switcher without elements and adds nothing.
    migrated.TryMigrateSwitchers({legacySwitcher});
    ASSERT_EQ(migrated.Switchers().size(), 1u);
    EXPECT_EQ(migrated.Switchers()[0]->ElementsCount(), 3);
    EXPECT_EQ(switcher->ElementsCount(), 3);
}

TEST_F(VisualSwitcherTest, TextSwitchersTakeOnlyWhatTheirTargetCanShow)
{
    auto labelObject = GameObject::Create("Label");
    auto label = labelObject->AddComponent<RichTextLabel>();
    auto event = GameObject::Create("Event")->AddComponent<LocalizeStringEvent>();
    auto id = MakeObject<StringVisualID>();
    auto plain = std::make_shared<StringVisualPreset>();
    plain->Set(id, "Hello");
    auto localized = std::make_shared<LocalizedStringVisualPreset>();
    // This reference is given only a fallback text, so that is the text the label is expected to
    // show.
    auto reference = MakeObject<LocalizedString>();
    reference->SetFallbackValue("Fallback");
    localized->Set(id, reference);

    StringVisualSwitcher strings;
    strings.AddElement(label, id);
    // Label and string event share one id, so each preset is offered to both and only the kind of
    // target decides the outcome.
    strings.AddElement(event, id);
    strings.TryApplyPreset(plain);
    EXPECT_EQ(label->text(), "Hello");
    // A plain text reaches the label, but the event needs a reference and stays unset.
    EXPECT_EQ(event->StringReference(), nullptr);
    strings.TryApplyPreset(localized);
    EXPECT_EQ(label->text(), "Fallback");
    // The event receives the reference object itself, while the label received only its current
    // text.
    EXPECT_EQ(event->StringReference(), reference);

    LocalizedStringVisualSwitcher localizedOnly;
    localizedOnly.AddElement(label, id);
    // A text that differs from the preset's "Hello" makes an unwanted write visible.
    label->SetText("kept");
    localizedOnly.TryApplyPreset(plain);
    EXPECT_EQ(label->text(), "kept");
    EXPECT_TRUE(localizedOnly.FilterTarget(Any(label)));
    EXPECT_FALSE(localizedOnly.FilterTarget(Any(images[0])));
}

TEST_F(VisualSwitcherTest, MaterialSwitcherReplacesOnlyASlotInsideTheArray)
{
    auto renderer = GameObject::Create("Renderer")->AddComponent<MeshRenderer>();
    auto first = MakeObject<Material>(std::string("Standard"));
    auto second = MakeObject<Material>(std::string("Standard"));
    auto replacement = MakeObject<Material>(std::string("Standard"));
    renderer->SetSharedMaterials({first, second});
    auto id = MakeObject<MaterialVisualID>();
    auto preset = std::make_shared<MaterialVisualPreset>();
    preset->Set(id, replacement);

    // The renderer has two materials, so 2 and -1 lie outside and must change nothing; only 1
    // replaces the second material. A new switcher in each pass keeps the three cases apart.
    for (const int index : {2, -1, 1})
    {
        RendererMaterialVisualSwitcher materials;
        materials.AddElement(std::make_shared<RendererMaterialTarget>(RendererMaterialTarget{renderer, index}), id);
        materials.TryApplyPreset(preset);
    }
    // The size is checked as well, because an index of 2 must not make the array grow.
    ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
    EXPECT_EQ(renderer->sharedMaterials()[0], first);
    EXPECT_EQ(renderer->sharedMaterials()[1], replacement);
}

TEST_F(VisualSwitcherTest, TemplateSwitcherLeavesOneNamedInstanceAndWarnsForADestroyedParent)
{
    auto parent = GameObject::Create("Parent");
    // Scene objects are copied through the template they were made from.
    const auto prefab = Prefab::FromFiller("BadgeTemplate", [](const Ptr<GameObject>&) {});
    auto objectTemplate = Instantiate(prefab);
    objectTemplate->SetName("Badge");
    // Moved away from the origin so that the reset of the instance's position can be seen.
    objectTemplate->transform()->SetLocalPosition(Vector3(3.0f, 0.0f, 0.0f));
    auto id = MakeObject<TemplateVisualID>();
    id->SetName("BadgeID");
    auto preset = std::make_shared<TemplateVisualPreset>();
    preset->Set(id, objectTemplate);
    TemplateVisualSwitcher templates;
    templates.AddElement(parent->transform(), id);
    templates.TryApplyPreset(preset);
    // The second pass has to remove the instance of the first, or the parent would end with two
    // children.
    templates.TryApplyPreset(preset);
    // Lets the requested destruction take effect before the children are counted.
    Step();
    ASSERT_EQ(parent->transform()->childCount(), 1);
    const auto instance = parent->transform()->GetChild(0);
    EXPECT_EQ(instance->gameObject()->Name(), "Badge");
    EXPECT_EQ(instance->localPosition(), Vector3(0.0f, 0.0f, 0.0f));

    // Holding the transform lets the element's weak pointer still answer after the parent is
    // destroyed, so the switcher has to notice that the target is no longer alive.
    const auto parentTransform = parent->transform();
    Destroy(parent);
    Step();
    templates.TryApplyPreset(preset);
    EXPECT_TRUE(log().ContainsFragment("TemplateVisualSwitcher: Parent of ID BadgeID is null!"));
}

TEST_F(VisualSwitcherTest, PopulateLocalizedStringsVisitsEveryElementOfTheFirstLocalizedPreset)
{
    auto preset = std::make_shared<LocalizedStringVisualPreset>();
    preset->Set(MakeObject<StringVisualID>(), MakeObject<LocalizedString>("Menu/Play"));
    preset->Set(MakeObject<StringVisualID>(), nullptr);
    const VisualPresetBundle bundle({preset});
    int visited = 0;
    VisualPresetExtensions::PopulateLocalizedStrings(std::vector<const VisualPresetBundle*>{&bundle, &bundle},
                                                     [&](const Ptr<LocalizedString>&) { ++visited; });
    // The preset has two elements, one of them with a null string that is visited too. The same
    // bundle is passed twice and is not filtered out: 2 times 2 gives 4.
    EXPECT_EQ(visited, 4);
    // A null callback is accepted; the call just has to return.
    VisualPresetExtensions::PopulateLocalizedStrings(&bundle, nullptr);
}

TEST_F(VisualSwitcherTest, ParticleAndSpriteRendererSwitchersFillOnlyLiveTargetsWithTheirValueKind)
{
    auto particles = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    auto renderer = GameObject::Create("Coin")->AddComponent<SpriteRenderer>();
    auto particleColors = std::make_shared<ParticleSystemColorVisualSwitcher>();
    // Particles listen to the first colour id and the renderer to the second, so one colour preset
    // can serve both with different values.
    particleColors->AddElement(particles, ids[0]);
    auto rendererColors = std::make_shared<SpriteRendererColorVisualSwitcher>();
    rendererColors->AddElement(renderer, ids[1]);
    auto spriteID = MakeObject<SpriteVisualID>();
    auto rendererSprites = std::make_shared<SpriteRendererSpriteVisualSwitcher>();
    rendererSprites->AddElement(renderer, spriteID);
    VisualSwitcherBundle bundle;
    // A separate bundle with only the typed switchers keeps the fixture's images out of this test.
    bundle.Switchers() = {particleColors, rendererColors, rendererSprites};
    EXPECT_TRUE(particleColors->FilterTarget(Any(particles)));
    // The typed switchers do not override the filter, yet each one still turns away components of
    // another type.
    EXPECT_FALSE(particleColors->FilterTarget(Any(renderer)));
    EXPECT_TRUE(rendererSprites->FilterTarget(Any(renderer)));

    bundle.ApplyPresets(Colors({{0, kRed}, {1, kGreen}}));
    // Minimum and maximum are both red, so no part of an earlier range is left.
    EXPECT_EQ(particles->main().startColor.colorMin, kRed) << "one constant colour";
    EXPECT_EQ(particles->main().startColor.colorMax, kRed);
    EXPECT_EQ(renderer->color(), kGreen);
    EXPECT_EQ(renderer->sprite(), nullptr) << "a colour preset is not offered to the sprite switcher";

    auto sprites = std::make_shared<SpriteVisualPreset>();
    auto coin = MakeObject<Sprite>(nullptr, Rect(0.0f, 0.0f, 4.0f, 4.0f));
    sprites->Set(spriteID, coin);
    bundle.ApplyPresets(sprites);
    EXPECT_EQ(renderer->sprite(), coin);
    // The sprite preset changes the sprite alone; the green from the pass before remains.
    EXPECT_EQ(renderer->color(), kGreen);

    // A destroyed target still held by its element counts as none.
    DestroyImmediate(particles);
    // The local pointers still hold both components, so their last values can be read after
    // destruction.
    DestroyImmediate(renderer);
    bundle.ApplyPresets(Colors({{0, kBlue}, {1, kBlue}}));
    // A new sprite under the same id, so that a write to the destroyed renderer would show up as a
    // sprite other than coin.
    sprites->Set(spriteID, MakeObject<Sprite>(nullptr, Rect(0.0f, 0.0f, 2.0f, 2.0f)));
    bundle.ApplyPresets(sprites);
    // Red, green and coin are the values from before the destruction; blue and the new sprite did
    // not arrive.
    EXPECT_EQ(particles->main().startColor.color(), kRed);
    EXPECT_EQ(renderer->color(), kGreen);
    EXPECT_EQ(renderer->sprite(), coin);
}

} // namespace VisualSwitcherTestSupport
