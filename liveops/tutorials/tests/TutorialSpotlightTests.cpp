/*
 * Checks a spotlight whose box and shader values mark out a hole over one or more targets. Tests
 * point it at widgets of known size, step time so that its fades and glides run, and then read the
 * box's rectangle and the values in the material. Some cases need no time at all, and there the
 * lack of a step before the check is the point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/testing/GameTestSupport.h"
#include "liveops/tutorials/TutorialSpotlightController.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "view/windows/CachedRenderTextures.h"

namespace
{

using Vesk::DataStructures::URectOffset;
using Vesk::Tutorials::INonCanvasSpotlightTarget;
using Vesk::Tutorials::TutorialSpotlightController;

class SizedWorldTarget final : public Engine::MonoBehaviour, public INonCanvasSpotlightTarget
{
public:
    Engine::Vector3 CanvasSize() const override { return {40.0f, 60.0f, 0.0f}; }
};

// An overlay canvas over the 1080 x 1920 screen holding a spotlight (a full-screen image and its box) and the
// widgets it is pointed at.
class TutorialSpotlightTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::RectTransform>();
        canvas->gameObject()->AddComponent<Engine::Canvas>();
        auto object = Engine::GameObject::Create("Spotlight", canvas);
        // The object stays inactive until material, image and box are set, so that the controller
        // finds them when it is first activated.
        object->SetActive(false);
        object->AddComponent<Engine::RectTransform>();
        auto image = object->AddComponent<Engine::Image>();
        box = Engine::GameObject::Create("Box", object->transform())->AddComponent<Engine::RectTransform>();
        spotlight = object->AddComponent<TutorialSpotlightController>();
        spotlight->SetSpotlightMaterial(Engine::MakeObject<Engine::Material>("Tutorial/Spotlight"), true);
        spotlight->SetSpotlightImage(image);
        spotlight->SetSpotlightTransform(box);
        object->SetActive(true);
        Step(1);
    }
    void TearDown() override
    {
        // Tweens belong to a static manager, so they are ended before the fixture takes down the
        // objects they move.
        Engine::TweenManager::KillAll();
        GameTests::GameFixture::TearDown();
    }

    Engine::Ptr<Engine::Component> Widget(Engine::Vector2 size, Engine::Vector2 at)
    {
        auto rect = Engine::GameObject::Create("Widget", canvas)->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return rect;
    }
    float Shader(const char* name) const
    {
        return spotlight->SpotlightMaterial()->GetFloat(Engine::Shader::PropertyToID(name));
    }
    static void ExpectNear(Engine::Vector2 actual, Engine::Vector2 expected, float tolerance = 0.01f)
    {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
    }

    Engine::Ptr<Engine::RectTransform> canvas;
    Engine::Ptr<Engine::RectTransform> box;
    Engine::Ptr<TutorialSpotlightController> spotlight;
};

TEST_F(TutorialSpotlightTest, FocusingWhileFadedOutPlacesTheBoxAtOnceWhileVisibleItGlides)
{
    EXPECT_EQ(spotlight->Focus(), 0.0f);
    EXPECT_EQ(spotlight->SpotlightMaterial()->Name(), "SpotlightMaterialInstance");
    // At focus 0 there is nothing visible to glide from, so the box is checked without stepping a
    // frame.
    spotlight->FocusAt({Widget({200, 100}, {100, 50})});
    ExpectNear(box->anchoredPosition(), {100, 50});
    ExpectNear(box->sizeDelta(), {200, 100});
    StepSeconds(1.6);
    EXPECT_FLOAT_EQ(spotlight->Focus(), 1.0f);

    spotlight->FocusAt({Widget({50, 50}, {-300, -200})});
    // One frame is enough to leave (100, 50) but not to arrive, so x must lie strictly between
    // -300 and 100.
    Step(1);
    const Engine::Vector2 after = box->anchoredPosition();
    EXPECT_GT(after.x, -300.0f);
    EXPECT_LT(after.x, 100.0f);
    StepSeconds(2.0);
    ExpectNear(box->anchoredPosition(), {-300, -200}, 0.5f);
    ExpectNear(box->sizeDelta(), {50, 50}, 0.5f);

    spotlight->Unfocus();
    StepSeconds(0.2);
    EXPECT_EQ(spotlight->Focus(), 0.0f);
    EXPECT_FALSE(spotlight->gameObject()->activeSelf());
}

TEST_F(TutorialSpotlightTest, TheCornerCapDecidesBetweenACircleAndARoundedBox)
{
    spotlight->FocusAt({Widget({200, 100}, {})});
    // The circle runs through the corners of the box: half of 200 x 100 is 100 x 50, which gives a
    // radius of about 111.8.
    const float circle = std::sqrt(100.0f * 100.0f + 50.0f * 50.0f);
    struct Case
    {
        float Cap, Radius, ElongationX, ElongationY;
    };
    // The caps -1 and 0.5 both give the full circle, and so does 500, which is larger than the
    // circle's radius. At 1 and 30 the cap becomes the radius and the elongation fills the rest of
    // each half side: 100 - 30 = 70 and 50 - 30 = 20.
    for (const Case& c :
         {Case{-1.0f, circle, 0.0f, 0.0f}, Case{0.5f, circle, 0.0f, 0.0f}, Case{1.0f, 1.0f, 99.0f, 49.0f},
          Case{30.0f, 30.0f, 70.0f, 20.0f}, Case{500.0f, circle, 0.0f, 0.0f}})
    {
        spotlight->SetMaxCornerRadius(c.Cap);
        Step(1);
        EXPECT_NEAR(Shader("_Radius"), c.Radius, 0.01f) << c.Cap;
        EXPECT_NEAR(Shader("_ElongationX"), c.ElongationX, 0.01f) << c.Cap;
        EXPECT_NEAR(Shader("_ElongationY"), c.ElongationY, 0.01f) << c.Cap;
    }
}

TEST_F(TutorialSpotlightTest, PaddingGrowsOrShrinksTheHoleAndTargetsOffTheCanvasTakeTheirAuthoredSize)
{
    // The offsets are left, right, top and bottom, and negative ones shrink the hole. Width is 200
    // - 10 - 20 = 170, height 100 - 5 - 15 = 80. The centre moves by (10 - 20) / 2 = -5 to x 5 and
    // by (15 - 5) / 2 = 5 to y 25.
    spotlight->FocusAt({Widget({200, 100}, {10, 20})}, URectOffset(-10, -20, -5, -15));
    ExpectNear(box->sizeDelta(), {170, 80});
    ExpectNear(box->anchoredPosition(), {5, 25});

    const std::vector<Engine::Weak<Engine::Component>> plain = {Engine::GameObject::Create("Plain")->transform()};
    ExpectNear(spotlight->GetBoundingBox(plain, {}).Size, {150, 150});
    auto sized = Engine::GameObject::Create("Sized");
    sized->AddComponent<SizedWorldTarget>();
    ExpectNear(spotlight->GetBoundingBox({sized->transform()}, {}).Size, {40, 60});
}

TEST_F(TutorialSpotlightTest, ABoxWithoutAreaChangesNothing)
{
    auto gone = Widget({100, 100}, {});
    Engine::DestroyImmediate(gone->gameObject());
    // The pointer to the destroyed widget is not null but must not count, and the other widget has
    // width 0, so no area is left. The focus does not start and the box stays where it was.
    spotlight->FocusAt({gone, Widget({0, 40}, {300, 300})});
    Step(30);
    EXPECT_EQ(spotlight->Focus(), 0.0f);
    ExpectNear(box->anchoredPosition(), {0, 0});
    spotlight->FocusAt(nullptr);
    EXPECT_EQ(spotlight->Focus(), 0.0f);
}

TEST_F(TutorialSpotlightTest, TheHoleIsHiddenWhileTheBlurredBackgroundRenders)
{
    spotlight->FocusAt({Widget({200, 100}, {})});
    StepSeconds(1.6);
    EXPECT_FLOAT_EQ(Shader("_Focus"), 1.0f);
    // The focus is never -1 here, so a signal that does not fire fails the check for 0.
    float duringRendering = -1.0f;
    Vesk::View::CachedRenderTextures::SignalWillRenderBlurredBackground().AddListener(
        Engine::Delegate<void()>([&] { duringRendering = Shader("_Focus"); }));
    Vesk::View::CachedRenderTextures::RenderBlurredBackground();
    EXPECT_EQ(duringRendering, 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(Shader("_Focus"), 1.0f);
    // The signal is static and its listener refers to a local variable, so the state is reset
    // before the test returns.
    Vesk::View::CachedRenderTextures::ResetStaticState();
}

} // namespace
