/*
 * Tests the preset displays against an engine image, reading back its colour or sprite after each
 * display call. The fixture wires one colour display to one image, and small data objects offer a
 * name, a bundle, or a bundle together with a colour preset of their own. The image starts grey,
 * which no preset here uses, so a grey result shows that nothing was applied.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "presentation/atomicdisplays/PresetAtomicDisplays.h"
#include "ui/testing/UiFixture.h"
#include "ui/widgets/atomicdisplays/ParentAtomicDisplay.h"
#include "ui/widgets/atomicdisplays/TextAtomicDisplays.h"

namespace PresetAtomicDisplayTestSupport
{

using namespace Engine;
using namespace Vesk::CustomUI;
using namespace Vesk::VisualPresets;

const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const Color kBlue(0.0f, 0.0f, 1.0f, 1.0f);
const Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);

// Offers a name but no preset and no bundle, so both casts in the sprite display fail on it.
class NamedThing : public Object, public INameTextSource
{
public:
    std::string Name() const override { return "Gearbox"; }
};

// A unit with its own colour and a bundle of presets of its faction.
class ColouredUnit : public Object, public IColorPresetSource, public IVisualPresetBundleSource
{
public:
    // Tests set these two directly; null stands for no own preset or no bundle.
    std::shared_ptr<ColorVisualPreset> own;
    std::unique_ptr<VisualPresetBundle> bundle;

    std::shared_ptr<ColorVisualPreset> ColorPreset() const override { return own; }
    const VisualPresetBundle* GetVisualPresetBundle() const override { return bundle.get(); }
};

// Lacks the colour source interface, so the colour display falls through to its bundle branch.
class FactionOnly : public Object, public IVisualPresetBundleSource
{
public:
    std::unique_ptr<VisualPresetBundle> bundle;
    const VisualPresetBundle* GetVisualPresetBundle() const override { return bundle.get(); }
};

class PresetAtomicDisplayTest : public Vesk::UI::Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        colourId = MakeObject<ColorVisualID>();
        image = GameObject::Create("Image")->AddComponent<RectTransform>()->gameObject()->AddComponent<Image>();
        image->SetColor(kGrey);
        auto switcher = std::make_shared<ColorVisualSwitcher>();
        // The id ties the image to the presets: Colour stores its value under the same id that the
        // image is added with here.
        switcher->AddElement(image, colourId);
        colour = GameObject::Create("Colour")->AddComponent<ColorPresetAtomicUI>();
        colour->SetGraphicTargets(switcher);
    }

    std::shared_ptr<ColorVisualPreset> Colour(Color value) const
    {
        auto preset = std::make_shared<ColorVisualPreset>();
        preset->Set(colourId, value);
        return preset;
    }

    // Builds a bundle whose single entry is a colour preset, so a lookup of that kind can only
    // find this value.
    std::unique_ptr<VisualPresetBundle> Bundle(Color value) const
    {
        return std::make_unique<VisualPresetBundle>(std::vector<VisualPresetBundle::PresetPtr>{Colour(value)});
    }

    Ptr<ColorVisualID> colourId;
    Ptr<Image> image;
    Ptr<ColorPresetAtomicUI> colour;
};

TEST_F(PresetAtomicDisplayTest, ANameSourceSetsTheNameAndLeavesTheSprite)
{
    auto card = GameObject::Create("Card");
    auto parent = card->AddComponent<ParentAtomicDisplay>();
    auto name = card->AddComponent<NameTextAtomicUI>();
    auto label =
        GameObject::Create("Label")->AddComponent<RectTransform>()->gameObject()->AddComponent<RichTextLabel>();
    name->SetNameText(label);
    auto spriteId = MakeObject<SpriteVisualID>();
    // Only the pointer is compared later, so the content of the sprite does not matter.
    auto shown = MakeObject<Sprite>(nullptr, Rect(0.0f, 0.0f, 1.0f, 1.0f));
    image->SetSprite(shown);
    auto sprites = std::make_shared<SpriteVisualSwitcher>();
    sprites->AddElement(image, spriteId);
    auto sprite = card->AddComponent<SpritePresetAtomicUI>();
    sprite->SetImageSwitcher(sprites);
    // Both displays sit under one parent, and just one of them has a use for a name source.
    parent->ChildDisplays() = {name, sprite};

    auto thing = std::make_shared<NamedThing>();
    EXPECT_FALSE(sprite->CanDisplay(thing));
    parent->DisplayObject(thing);
    EXPECT_EQ(label->text(), "Gearbox");
    EXPECT_EQ(image->sprite(), shown);
}

// The unit is both a colour source and a bundle source. DisplayObject tries the colour cast first
// and returns after it, so red is applied and the blue bundle is never read. With the own preset
// null that same branch is taken, the null preset is skipped, and the image keeps its red.
TEST_F(PresetAtomicDisplayTest, AnObjectsOwnPresetWinsOverItsBundle)
{
    auto unit = std::make_shared<ColouredUnit>();
    unit->own = Colour(kRed);
    unit->bundle = Bundle(kBlue);
    ASSERT_TRUE(colour->CanDisplay(unit));
    colour->DisplayObject(unit);
    EXPECT_EQ(image->color(), kRed);

    unit->own = nullptr;
    colour->DisplayObject(unit);
    EXPECT_EQ(image->color(), kRed) << "a source without a preset shows nothing, not its bundle";
}

// Walks the bundle branch through its three outcomes in order: a null bundle, an empty bundle in
// which the lookup fails, and a bundle with a blue preset. Blue comes last because the first two
// steps rely on the image still being grey.
TEST_F(PresetAtomicDisplayTest, ABundleSourceShowsItsPresetOfTheKind)
{
    auto faction = std::make_shared<FactionOnly>();
    colour->DisplayObject(faction);
    EXPECT_EQ(image->color(), kGrey) << "no bundle";

    faction->bundle = std::make_unique<VisualPresetBundle>();
    colour->DisplayObject(faction);
    EXPECT_EQ(image->color(), kGrey) << "no colour preset in the bundle";

    faction->bundle = Bundle(kBlue);
    colour->DisplayObject(faction);
    EXPECT_EQ(image->color(), kBlue);
}

TEST_F(PresetAtomicDisplayTest, BundleDisplayAppliesTheWholeBundle)
{
    auto display = GameObject::Create("Bundle")->AddComponent<VisualPresetBundleAtomicUI>();
    auto faction = std::make_shared<FactionOnly>();
    faction->bundle = Bundle(kBlue);
    display->DisplayObject(faction);
    EXPECT_EQ(image->color(), kGrey) << "without switchers nothing is applied";

    // Reuses the fixture's colour switcher, so applying the bundle reaches the same image and its
    // colour shows the result.
    auto switchers = std::make_shared<VisualSwitcherBundle>();
    switchers->Switchers().push_back(colour->GraphicTargets());
    display->SetVisualSwitcherBundle(switchers);
    EXPECT_FALSE(display->CanDisplay(std::make_shared<NamedThing>()));
    display->DisplayObject(faction);
    EXPECT_EQ(image->color(), kBlue);
}

} // namespace PresetAtomicDisplayTestSupport
