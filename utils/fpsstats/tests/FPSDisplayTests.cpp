/*
 * Checks what FPSDisplay writes into a text mesh and how it orders its two renderers. The fixture
 * builds one object with a counter, a text mesh and the display; stepping frames feeds the
 * counter, whose average the display turns into text. The sorting test needs no frames, since the
 * setters act on the renderers at once.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "utils/fpsstats/FPSCounter.h"
#include "utils/fpsstats/FPSDisplay.h"

namespace FPSDisplayTestSupport
{

using Vesk::External::FPS_Stats::FPSCounter;
using Vesk::External::FPS_Stats::FPSDisplay;

class FPSDisplayTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        object = Engine::GameObject::Create("FPS");
        object->AddComponent<FPSCounter>()->SetFrameRange(4);
        textMesh = object->AddComponent<Engine::TextMesh>();
        // Added last, when the counter and the text mesh are already on the object.
        display = object->AddComponent<FPSDisplay>();
    }

    Engine::Ptr<Engine::GameObject> object;
    Engine::Ptr<Engine::TextMesh> textMesh;
    Engine::Ptr<FPSDisplay> display;
};

TEST_F(FPSDisplayTest, TheTextShowsTheAverageAndChangesAtMostTwiceASecond)
{
    Step(1); // one frame of 64 in a buffer of four
    // One sample and three empty slots: (64 + 0 + 0 + 0) / 4 = 16.
    EXPECT_EQ(textMesh->text(), "fps: 16");
    // 32 frames of 1/64 second make exactly 0.5 seconds, which is not yet enough for a new text;
    // the next frame is.
    Step(32); // half a second later the counter is full, but the text waits
    EXPECT_EQ(textMesh->text(), "fps: 16");
    Step(1);
    EXPECT_EQ(textMesh->text(), "fps: 64");
}

TEST_F(FPSDisplayTest, WithoutACounterTheErrorIsLoggedAndNothingIsWritten)
{
    auto bare = Engine::GameObject::Create("Bare");
    auto bareText = bare->AddComponent<Engine::TextMesh>();
    bare->AddComponent<FPSDisplay>();
    Step(2);
    EXPECT_TRUE(
        log().Contains("[FPSDisplay] No frame-rate counter or text mesh on 'Bare': the frame rate is not shown"));
    EXPECT_EQ(bareText->text(), "");
}

TEST_F(FPSDisplayTest, TheTextRendererSortsOneAboveItsBackground)
{
    auto background = Engine::GameObject::Create("Background")->AddComponent<Engine::SpriteRenderer>();
    auto text = object->AddComponent<Engine::MeshRenderer>();
    display->SetSpriteRenderer(background);
    display->SetMeshRenderer(text);
    // No layer has been named yet, so this is the one the display gives by itself.
    EXPECT_EQ(background->sortingLayerName(), "UI");

    struct Case
    {
        int order;
        int textOrder;
    };
    const int top = std::numeric_limits<int>::max();
    // The text lies one above its background, except at the largest int, where adding one would
    // overflow and both share the order.
    for (const Case& orderCase : {Case{1000, 1001}, Case{-1, 0}, Case{top, top}})
    {
        // Names the order in the failure message, as all cases share the same two checks.
        SCOPED_TRACE(orderCase.order);
        display->SetSortingOrder(orderCase.order);
        EXPECT_EQ(background->sortingOrder(), orderCase.order);
        EXPECT_EQ(text->sortingOrder(), orderCase.textOrder);
    }
    display->SetSortingLayerName("Overlay");
    EXPECT_EQ(text->sortingLayerName(), "Overlay");
    EXPECT_EQ(background->sortingLayerName(), "Overlay");
}

} // namespace FPSDisplayTestSupport
