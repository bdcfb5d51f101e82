/*
 * Follows a look from the button through the definition it builds to the colour of an image in the
 * bubble. The fixture wires one switcher to the title image, and Tap repeats what a press does:
 * ask the button for a definition and set it on the bubble. Grey marks a title that no look
 * touched, so each test reads the winning look from the colour alone. The last test swaps in a
 * button loaded from JSON.
 */
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "meta/api/VisualInfoBubbleButton.h"
#include "meta/api/VisualInfoBubbleController.h"
#include "meta/api/VisualInfoBubbleDefinition.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "presentation/PresentationModule.h"
#include "presentation/visualpresets/VisualPresetBundle.h"
#include "presentation/visualpresets/VisualPresets.h"
#include "presentation/visualpresets/VisualSwitcherBundle.h"
#include "presentation/visualpresets/VisualSwitchers.h"

namespace Entities::InfoBubbles::VisualInfoBubble::VisualInfoBubbleTests
{
namespace
{

using Vesk::VisualPresets::VisualPresetBundle;

const Engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
const Engine::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const Engine::Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);
const Engine::Color kBlue(0.0f, 0.0f, 1.0f, 1.0f);

// A bubble whose title colour is switched by visual id `title`, shown from a button over a definition that colours
// the title blue.
class VisualInfoBubbleTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        titleImage = Engine::GameObject::Create("Title")->AddComponent<Engine::Image>();
        titleImage->SetColor(kGrey);
        auto colors = std::make_shared<Vesk::VisualPresets::ColorVisualSwitcher>();
        // Ties the image to the id, so presets set for `title` recolour it and presets for `other`
        // do not.
        colors->AddElement(titleImage, title);
        bubble = Engine::GameObject::Create("Bubble")->AddComponent<VisualInfoBubbleController>();
        bubble->m_Visual = std::make_shared<Vesk::VisualPresets::VisualSwitcherBundle>();
        bubble->m_Visual->Switchers().push_back(colors);
        // Blue is the definition's look in each test that does not replace it.
        definition->m_Visual = Bundle(kBlue);
        button = Engine::GameObject::Create("Button")->AddComponent<VisualInfoBubbleButton>();
        button->m_Definition = definition;
    }

    // A bundle colouring the title, or only another visual.
    std::shared_ptr<VisualPresetBundle> Bundle(std::optional<Engine::Color> color) const
    {
        auto preset = std::make_shared<Vesk::VisualPresets::ColorVisualPreset>();
        // Without a colour the bundle is still present and holds a preset, but for an id that no
        // switcher element uses. That differs from a null bundle, which stops the switcher.
        preset->Set(color ? title : other, color.value_or(kRed));
        return std::make_shared<VisualPresetBundle>(std::vector<VisualPresetBundle::PresetPtr>{preset});
    }

    // Shows a new bubble and returns the title's colour.
    Engine::Color Tap() const
    {
        // Resets what an earlier tap left, so that grey afterwards means nothing was applied.
        titleImage->SetColor(kGrey);
        Engine::Ptr<Vesk::InfoBubbles::IInfoBubbleDefinition> shown;
        EXPECT_TRUE(button->TryGetBubbleDefinition(shown));
        EXPECT_TRUE(bubble->TrySetDefinition(shown));
        return titleImage->color();
    }

    Engine::Ptr<Vesk::VisualPresets::ColorVisualID> title = Engine::MakeObject<Vesk::VisualPresets::ColorVisualID>();
    Engine::Ptr<Vesk::VisualPresets::ColorVisualID> other = Engine::MakeObject<Vesk::VisualPresets::ColorVisualID>();
    Engine::Ptr<Engine::Image> titleImage;
    Engine::Ptr<VisualInfoBubbleController> bubble;
    Engine::Ptr<VisualInfoBubbleDefinition> definition = Engine::MakeObject<VisualInfoBubbleDefinition>();
    Engine::Ptr<VisualInfoBubbleButton> button;
};

TEST_F(VisualInfoBubbleTest, TheDefinitionsLookWinsAndAButtonWithoutItsOwnLookAppliesNone)
{
    struct Case
    {
        // False leaves the button's own look null; true with no colour gives a bundle that misses
        // the title.
        bool additive;
        std::optional<Engine::Color> additiveColor;
        std::optional<Engine::Color> dynamicColor;
        Engine::Color shown;
    };
    // In the first two rows the definition's blue beats the red additive look and the green
    // dynamic one. In the third the additive look is null, so the switcher stops there and neither
    // green nor blue arrives.
    const Case cases[] = {
        {true, kRed, std::nullopt, kBlue},
        {true, std::nullopt, kGreen, kBlue},
        {false, std::nullopt, kGreen, kGrey},
    };
    for (const Case& c : cases)
    {
        button->m_AdditiveVisual = c.additive ? Bundle(c.additiveColor) : nullptr;
        button->SetDynamicAdditiveVisual(Bundle(c.dynamicColor));
        EXPECT_EQ(Tap(), c.shown);
    }
}

TEST_F(VisualInfoBubbleTest, ChangingTheDynamicLookBetweenTapsChangesOnlyTheSecondBubble)
{
    // Neither the definition nor the additive look touches the title here, which leaves its colour
    // to the dynamic look.
    definition->m_Visual = Bundle(std::nullopt);
    button->m_AdditiveVisual = Bundle(std::nullopt);
    button->SetDynamicAdditiveVisual(Bundle(kGreen));
    Engine::Ptr<Vesk::InfoBubbles::IInfoBubbleDefinition> first;
    // The first bubble is built while the dynamic look is green, and is kept to be shown later.
    ASSERT_TRUE(button->TryGetBubbleDefinition(first));
    button->SetDynamicAdditiveVisual(Bundle(kRed));
    // Tap builds a second definition, which picks up the red.
    EXPECT_EQ(Tap(), kRed);
    // Clears the red, so the green below has to come from the first definition.
    titleImage->SetColor(kGrey);
    ASSERT_TRUE(bubble->TrySetDefinition(first));
    EXPECT_EQ(titleImage->color(), kGreen);
}

TEST_F(VisualInfoBubbleTest, TheButtonReadsItsDefinitionAndItsOwnLookFromAuthoredData)
{
    Engine::TypeRegistry types;
    Engine::RebootRegistry reboots;
    // The authored preset is named by its "$type", so the presentation types are registered before
    // the fields are read.
    Vesk::Presentation::RegisterPresentationModule(types, reboots);
    Engine::AssetDatabase database{"unused"};
    // These names are the ones the "$ref" entries below look up.
    database.Add(definition, "bubble");
    database.Add(title, "title");
    // With no look on the definition, green can come only from the bundle the button read.
    definition->m_Visual = nullptr;
    const auto authored = Engine::GameObject::Create("Authored")->AddComponent<VisualInfoBubbleButton>();
    Engine::AssetLoadContext context(database, types, "Button.json", nullptr);
    context.ReadFieldsOf(*authored, Engine::ParseJson(R"({"_Definition": {"$ref": "bubble"}, "_AdditiveVisual":
        {"_Presets": [{"$type": "Vesk.VisualPresets.ColorVisualPreset",
                       "_Elements": [{"_VisualId": {"$ref": "title"}, "_PresetValue": {"r": 0, "g": 1, "b": 0, "a": 1}}]}]}})"));
    EXPECT_EQ(context.ErrorCount() + context.NonFatalErrorCount(), 0);
    EXPECT_EQ(authored->m_Definition, definition);
    // Tap uses the fixture's button, so the authored one takes its place.
    button = authored;
    EXPECT_EQ(Tap(), kGreen);
    database.Clear();
}

} // namespace
} // namespace Entities::InfoBubbles::VisualInfoBubble::VisualInfoBubbleTests
