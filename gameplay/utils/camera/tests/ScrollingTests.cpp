/*
 * Drives the scrolling components through whole engine frames and checks positions, indicator
 * states, material values and speeds. Each test builds its own scene objects. Where a component
 * reads its fields in Awake, the object stays inactive until they are bound, since waking it
 * sooner would leave it unsubscribed or with the wrong property id.
 */
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/utils/camera/ScrollVisualizationDisplay.h"
#include "gameplay/utils/camera/SpriteGroup.h"
#include "gameplay/utils/camera/TextureScroller.h"
#include "gameplay/utils/camera/TextureScrollerSpeedTweenAction.h"
#include "gameplay/utils/camera/TileScrollController.h"
#include "gameplay/utils/camera/TileScrollSpeedTweenAction.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/ScrollRect.h"

namespace Cogfront::ScrollingTests
{
namespace
{

using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector2;
using Engine::Vector3;

// Fixes the frame at 0.1 s, from which the distances, offsets and tween times expected below are
// worked out.
class ScrollingTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        SetFrameDelta(0.1f);
    }
};

// Three tiles of size 10 make a strip from -15 to 15 around the controller at the origin.
TEST_F(ScrollingTest, ATileThatPassesTheFrontWrapsBehindWithItsOvershoot)
{
    auto controller = GameObject::Create("Strip")->AddComponent<TileScrollController>();
    controller->m_MoveDirection = Vector3(2.0f, 0.0f, 0.0f); // normalised to +x
    controller->m_TileSize = 10.0f;
    controller->m_Speed = 20.0f;
    std::vector<Ptr<Engine::Transform>> tiles;
    for (int i = 0; i < 3; ++i)
    {
        tiles.push_back(GameObject::Create("Tile", controller->transform())->transform());
        controller->m_Tiles.push_back(tiles.back());
    }
    // The tiles must be in the list first, because both the spacing and the centring use its size.
    controller->ResetPositions();
    EXPECT_EQ(tiles[0]->position(), Vector3(-10.0f, 0.0f, 0.0f));
    EXPECT_EQ(tiles[2]->position(), Vector3(10.0f, 0.0f, 0.0f));

    // 2 units a frame: the front tile reaches 14, then 16 > 15 and goes to -15 + 1.
    Step(2);
    EXPECT_NEAR(tiles[2]->position().x, 14.0f, 1e-4f);
    Step();
    EXPECT_NEAR(tiles[2]->position().x, -14.0f, 1e-4f);
    // The rear tile has just moved three frames of 2 units from -10, so the wrap of one tile
    // leaves the others alone.
    EXPECT_NEAR(tiles[0]->position().x, -4.0f, 1e-4f);
}

TEST_F(ScrollingTest, IndicatorsShowWhereMoreContentLies)
{
    struct Case
    {
        bool horizontal;
        float contentSize;
        float position;
        bool beginning, end;
    };
    // The view is 50 units in size. Content of 100 overflows and is tried at both limits and in
    // the middle; 40 fits, and so does exactly 50, since the comparison includes equality. In
    // those two cases both indicators stay off even at 0.5.
    const std::vector<Case> cases = {
        {false, 100, 1.0f, false, true}, {false, 100, 0.5f, true, true}, {false, 100, 0.0f, true, false},
        {true, 100, 0.0f, true, false},  {true, 100, 1.0f, false, true}, {false, 40, 0.5f, false, false},
        {true, 50, 0.5f, false, false},
    };
    for (const Case& test : cases)
    {
        auto viewTransform = GameObject::Create("View")->AddComponent<Engine::RectTransform>();
        // No viewport is set on the view, so the display measures the view's own rectangle.
        viewTransform->SetSizeDelta({50, 50});
        auto view = viewTransform->gameObject()->AddComponent<Engine::ScrollRect>();
        view->SetHorizontal(test.horizontal);
        // Exactly one axis is on, because the display looks at the horizontal one only when the
        // vertical one is off.
        view->SetVertical(!test.horizontal);
        auto content = GameObject::Create("Content", viewTransform)->AddComponent<Engine::RectTransform>();
        content->SetSizeDelta({test.contentSize, test.contentSize});
        view->SetContent(content);
        auto beginning = GameObject::Create("Beginning");
        auto end = GameObject::Create("End");

        auto object = GameObject::Create("Display");
        // Kept inactive until the references are bound: Awake subscribes once, and without a
        // scroll rect it would log an error and never listen.
        object->SetActive(false);
        auto display = object->AddComponent<ScrollVisualizationDisplay>();
        display->m_ScrollRect = view;
        display->m_BeginningScrollIndicator = beginning;
        display->m_EndScrollIndicator = end;
        object->SetActive(true);
        EXPECT_TRUE(beginning->activeSelf() && end->activeSelf()) << "nothing changes before the view moves";

        view->onValueChanged().Dispatch(Vector2(test.position, test.position));
        if (test.horizontal)
            view->SetHorizontalNormalizedPosition(test.position);
        else
            view->SetVerticalNormalizedPosition(test.position);
        // The display ignores the dispatched vector and asks the view for its position, so the
        // states checked below come from this dispatch, made after the position was set.
        view->onValueChanged().Dispatch(Vector2(test.position, test.position));
        EXPECT_EQ(beginning->activeSelf(), test.beginning)
            << test.horizontal << " " << test.contentSize << " at " << test.position;
        EXPECT_EQ(end->activeSelf(), test.end) << test.horizontal << " " << test.contentSize << " at " << test.position;
    }
}

TEST_F(ScrollingTest, AGroupAlphaIsClampedAndReachesEverySprite)
{
    auto group = GameObject::Create("Group");
    // Awake collects the sprites, so the group stays inactive until the hidden child and its
    // renderer exist.
    group->SetActive(false);
    auto first = group->AddComponent<Engine::SpriteRenderer>();
    auto hidden = GameObject::Create("Hidden", group->transform());
    hidden->SetActive(false);
    auto second = hidden->AddComponent<Engine::SpriteRenderer>();
    const auto shared = Engine::MakeObject<Engine::Material>("Sprites/AlphaGroup");
    // Both sprites start on one material, which lets the last check show that the alpha went to a
    // separate one.
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);
    auto sprites = group->AddComponent<SpriteGroup>();
    group->SetActive(true);

    // One value above the range, one below it and one inside, which has to come through unchanged.
    for (const auto& [written, stored] :
         std::vector<std::pair<float, float>>{{1.5f, 1.0f}, {-2.0f, 0.0f}, {0.25f, 0.25f}})
    {
        sprites->SetAlpha(written);
        EXPECT_EQ(sprites->Alpha(), stored);
        EXPECT_EQ(first->material()->GetFloat(SpriteGroup::AlphaGroupID()), stored);
        EXPECT_EQ(second->material()->GetFloat(SpriteGroup::AlphaGroupID()), stored) << "inactive ones too";
        EXPECT_NE(first->material(), shared) << "on each sprite's own material";
    }
}

TEST_F(ScrollingTest, ATextureScrollsByWrappedSteps)
{
    auto object = GameObject::Create("Belt");
    // Awake looks up the property id from the name, so the name has to be set before activation.
    object->SetActive(false);
    auto renderer = object->AddComponent<Engine::SpriteRenderer>();
    const auto shared = Engine::MakeObject<Engine::Material>("Unlit/Texture");
    renderer->SetSharedMaterial(shared);
    auto scroller = object->AddComponent<TextureScroller>();
    scroller->m_TextureProperty = "_MainTex";
    scroller->m_Direction = Vector2(0.0f, 2.0f);
    scroller->m_Speed = -2.0f; // a step of -0.2 wraps to 0.8
    object->SetActive(true);
    // Two steps of 0.8 add up to 1.6. The direction is not normalised, so its length of 2 doubles
    // that to 3.2 on y.
    Step(2);
    EXPECT_NEAR(scroller->CurrentOffset(), 1.6f, 1e-5f);
    const Vector2 offset = renderer->material()->GetTextureOffset("_MainTex");
    EXPECT_NEAR(offset.y, 3.2f, 1e-5f);
    EXPECT_EQ(offset.x, 0.0f);
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vector2(0.0f, 0.0f)) << "the shared material stays";

    auto together = GameObject::Create("OtherBelt");
    together->SetActive(false);
    together->AddComponent<Engine::SpriteRenderer>()->SetSharedMaterial(shared);
    auto sharing = together->AddComponent<TextureScroller>();
    sharing->m_TextureProperty = "_MainTex";
    sharing->m_UseSharedMaterial = true;
    together->SetActive(true);
    // The second scroller keeps its default speed, multiplier and direction, so one 0.1 s frame
    // moves the shared material by 0.1 on x. The first belt scrolls on as well, but on its own
    // material.
    Step();
    EXPECT_NEAR(shared->GetTextureOffset("_MainTex").x, 0.1f, 1e-5f);
}

TEST_F(ScrollingTest, SpeedActionsTweenTheSpeedToTheirEndValue)
{
    auto tiles = GameObject::Create("Strip")->AddComponent<TileScrollController>();
    // The belt has no renderer; its Update reports that once and returns, which does not matter to
    // the speed.
    auto belt = GameObject::Create("Belt")->AddComponent<TextureScroller>();
    auto tileAction = Engine::MakeObject<TileScrollSpeedTweenAction>();
    tileAction->m_EndValue = 0.0f;
    auto beltAction = Engine::MakeObject<TextureScrollerSpeedTweenAction>();
    beltAction->m_EndValue = 3.0f;
    ASSERT_TRUE(tileAction->GetTween(tiles));
    ASSERT_TRUE(beltAction->GetTween(belt));
    // The strip's speed runs from its default of 5 down to 0, so halfway it has to lie strictly
    // between; no exact value is asked for, which leaves the easing open.
    Step(5); // half of the default second
    EXPECT_GT(tiles->Speed(), 0.0f);
    EXPECT_LT(tiles->Speed(), 5.0f);
    // Eleven frames make 1.1 s, past the end of the tween, so the end values can be compared
    // exactly.
    Step(6);
    EXPECT_EQ(tiles->Speed(), 0.0f);
    EXPECT_EQ(belt->Speed(), 3.0f);
}

} // namespace
} // namespace Cogfront::ScrollingTests
