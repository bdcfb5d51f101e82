/*
 * Checks what a skin answers when it has no entry for an identifier. One skin holds a sprite for a
 * single id and is then asked for that id, for an unknown one and for null. The unknown and null
 * lookups must return the default and log a warning that names the skin.
 */
#include <string>

#include <gtest/gtest.h>

#include "meta/rewardwrappers/RewardWrapperSkin.h"
#include "meta/testing/OffersTestSupport.h"
#include "platform/render/Sprite.h"

namespace Cogfront::RewardWrapperSkinTests
{
namespace
{

using Vesk::VisualPresets::SpriteNameVisualID;
using Vesk::VisualPresets::SpriteVisualID;

class RewardWrapperSkinTest : public Testing::OffersFixture
{
};

TEST_F(RewardWrapperSkinTest, ASkinLackingAnIdReturnsItsDefaultAndWarns)
{
    auto skin = Engine::MakeObject<RewardWrapperSkin>();
    skin->SetName("Blueprints");
    skin->m_DefaultSprite = Engine::MakeObject<Engine::Sprite>(nullptr, Engine::Rect(0, 0, 1, 1));
    auto icon = Engine::MakeObject<SpriteVisualID>();
    icon->SetName("Icon");
    auto frame = Engine::MakeObject<SpriteVisualID>();
    frame->SetName("Frame");
    auto label = Engine::MakeObject<SpriteNameVisualID>();
    label->SetName("Label");
    // Built from the same arguments as the default sprite but a separate object, so comparing
    // pointers tells the two apart.
    const auto iconSprite = Engine::MakeObject<Engine::Sprite>(nullptr, Engine::Rect(0, 0, 1, 1));
    skin->m_Sprites[icon] = iconSprite;

    EXPECT_EQ(skin->GetSprite(icon), iconSprite);
    EXPECT_EQ(skin->GetSprite(frame), skin->m_DefaultSprite);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning,
                          "[RewardWrapperSkin](Blueprints) Sprite is not defined for Frame returning default value"));
    // The test sets no default sprite name, so "missing" is the value the skin starts with.
    EXPECT_EQ(skin->GetSpriteName(label), "missing");
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning, "[RewardWrapperSkin](Blueprints) SpriteName is not defined for "
                                                     "Label returning default value"));
    EXPECT_EQ(skin->GetSpriteName(nullptr), "missing");
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning,
                          "[RewardWrapperSkin](Blueprints) spriteNameID is null - returning default value"));
}

} // namespace
} // namespace Cogfront::RewardWrapperSkinTests
