/*
 * Checks how canvas groups are shown and hidden, at once or by a fade, and how images react to a
 * sprite and an alpha change. The group tests share one group created in SetUp and differ in when
 * interaction switches: during the call for SetVisible, at the start of the fade for DOVisible.
 * They step the engine between checks to tell those moments apart.
 */
#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "utils/extensions/CanvasGroupExtensions.h"
#include "utils/extensions/GraphicExtensionMethods.h"
#include "utils/extensions/ImageExtensionMethods.h"

namespace UiExtensionsTestSupport
{

namespace Groups = Vesk::ExtensionMethods::CanvasGroupExtensions;

class UiExtensionsTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The tests rely on a new group starting with alpha 1 and interaction on.
        group = Engine::GameObject::Create("Group")->AddComponent<Engine::CanvasGroup>();
    }

    Engine::Ptr<Engine::CanvasGroup> group;
};

TEST_F(UiExtensionsTest, SetVisibleHidesAtOnceAndStopsARunningFade)
{
    Groups::SetVisible(group, true, 1.0f);
    Step(8);
    Groups::SetVisible(group, false);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    // A fade left running would go on writing alpha after the group was hidden.
    EXPECT_EQ(Engine::TweenManager::ActiveTweenCount(), 0);
}

TEST_F(UiExtensionsTest, SetVisibleWithAFadeSwitchesInteractionAtOnceAndFades)
{
    Groups::SetVisible(group, false, 0.5f);
    EXPECT_FALSE(group->interactable());
    // No step has run since the call, so alpha is still at its start while interaction is already
    // off.
    EXPECT_EQ(group->alpha(), 1.0f);
    StepSeconds(0.6);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(UiExtensionsTest, DOVisibleLeavesTheGroupInteractableUntilTheFadeStarts)
{
    auto tween = Groups::DOVisible(group, false, 0.5f);
    // The delay is set after DOVisible has returned, so the switch must hang on the tween's start
    // and not on the call.
    tween->SetDelay(0.25f);
    Step(4);
    EXPECT_TRUE(group->interactable());
    StepSeconds(0.3);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    // With the waits above this passes 0.75 seconds, the delay of 0.25 plus the fade of 0.5.
    StepSeconds(0.5);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(UiExtensionsTest, SetSpriteShowsTheImageExactlyWithASpriteAndSetAlphaKeepsTheColour)
{
    auto image = Engine::GameObject::Create("Image")->AddComponent<Engine::Image>();
    Vesk::ExtensionMethods::ImageExtensionMethods::SetSprite(image, nullptr);
    EXPECT_FALSE(image->enabled());
    auto sprite = Engine::MakeObject<Engine::Sprite>(nullptr, Engine::Rect(0.0f, 0.0f, 4.0f, 4.0f));
    Vesk::ExtensionMethods::ImageExtensionMethods::SetSprite(image, sprite);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite(), sprite);

    image->SetColor(Engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    // Only the fourth component may change; red, green and blue stay at 0.1, 0.2 and 0.3.
    Vesk::ExtensionMethods::GraphicExtensionMethods::SetAlpha(image, 0.5f);
    EXPECT_EQ(image->color(), Engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
}

} // namespace UiExtensionsTestSupport
