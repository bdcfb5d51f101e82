/*
 * Checks what DynamicSpriteDisplay puts into its image and loading toggle for fixed and promised
 * sprites. The fixture places image, toggle and display on one object and wires them with Setup,
 * adding a fallback sprite. Promises are dispatched by hand, so each test decides whether the
 * sprite arrives while the display is visible, hidden or already without its source.
 */
#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "presentation/dynamicsprites/ClassicDynamicSpriteAssetController.h"
#include "presentation/dynamicsprites/DynamicSpriteDisplay.h"
#include "presentation/dynamicsprites/PromiseDynamicSpriteAsset.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace DynamicSpriteDisplayTestSupport
{

using namespace Engine;
using namespace Vesk::DynamicSprites;

// Counts updates so that a test can show the toggle was left alone, which its state by itself
// would not prove.
class CountingToggle : public Vesk::StateControls::Toggle::AToggleableBehaviour
{
public:
    int updates = 0;

protected:
    void UpdateState(bool /*immediate*/) override { ++updates; }
};

class DynamicSpriteDisplayTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        auto object = GameObject::Create("Picture");
        image = object->AddComponent<Image>();
        toggle = object->AddComponent<CountingToggle>();
        display = object->AddComponent<DynamicSpriteDisplay>();
        display->Setup(image, toggle, fallback);
    }

    // Each call makes a new sprite, so the fallback and a delivered one can be told apart.
    static Ptr<Sprite> MakeSprite() { return MakeObject<Sprite>(nullptr, Rect(0.0f, 0.0f, 1.0f, 1.0f)); }

    Ptr<Sprite> fallback = MakeSprite();
    Ptr<Image> image;
    Ptr<CountingToggle> toggle;
    Ptr<DynamicSpriteDisplay> display;
};

TEST_F(DynamicSpriteDisplayTest, FixedSourceWithoutSpriteShowsTheFallbackAndNoLoading)
{
    // Switched on beforehand, so the false checked below has to come from the display.
    toggle->SetState(true);
    display->SetDynamicSprite(std::make_shared<ClassicDynamicSpriteAssetController>(nullptr));
    EXPECT_EQ(image->sprite(), fallback);
    EXPECT_FALSE(toggle->State());
}

TEST_F(DynamicSpriteDisplayTest, PromiseSourceLoadsThenShowsTheDeliveredSprite)
{
    Promise<Ptr<Sprite>> promise;
    display->SetDynamicSprite(PromiseDynamicSpriteAsset::Create(promise));
    EXPECT_EQ(image->sprite(), fallback);
    EXPECT_TRUE(toggle->State());

    const auto delivered = MakeSprite();
    promise.Dispatch(delivered);
    EXPECT_EQ(image->sprite(), delivered);
    EXPECT_FALSE(toggle->State());
}

TEST_F(DynamicSpriteDisplayTest, HiddenDisplayWaitsAndCatchesUpWhenShown)
{
    display->SetForceHidden(true);
    Promise<Ptr<Sprite>> promise;
    display->SetDynamicSprite(PromiseDynamicSpriteAsset::Create(promise));
    const auto delivered = MakeSprite();
    promise.Dispatch(delivered);
    // Not even the fallback was set, because a hidden display draws nothing.
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_EQ(toggle->updates, 0);

    display->SetForceHidden(false);
    // The source kept the sprite it was given, so the display can read it on showing without
    // another signal.
    EXPECT_EQ(image->sprite(), delivered);
    EXPECT_FALSE(toggle->State());
}

TEST_F(DynamicSpriteDisplayTest, ClearingTheSourceKeepsTheVisualAndStopsListening)
{
    Promise<Ptr<Sprite>> promise;
    // The test keeps its own reference, so the source outlives its removal from the display. The
    // later delivery still reaches it and raises its signal, and the visual stays unchanged
    // because the display has stopped listening.
    const auto source = PromiseDynamicSpriteAsset::Create(promise);
    display->SetDynamicSprite(source);
    const int updatesBefore = toggle->updates;

    display->SetDynamicSprite(nullptr);
    promise.Dispatch(MakeSprite());
    EXPECT_EQ(image->sprite(), fallback);
    EXPECT_TRUE(toggle->State());
    EXPECT_EQ(toggle->updates, updatesBefore);
}

} // namespace DynamicSpriteDisplayTestSupport
