/*
 * Builds the mock advert objects in an engine scene and reads them back. One test checks the
 * object tree and layout of the blocking overlay, with and without an explicit size; the other
 * counts how often a mock banner signals a change of its set-to-visible flag.
 */
#include <gtest/gtest.h>

#include "adverts/core/MockAdverts.h"
#include "adverts/core/MockUtils.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Vesk::Adverts::MockUtilsTests
{
namespace
{
using Core::ExtensionMethods::AnchorPresets;
using Core::ExtensionMethods::PivotPresets;

class MockUtilsTest : public Engine::EngineFixture
{
};

TEST_F(MockUtilsTest, TheBlockingOverlayIsAnOverlayCanvasWithAStretchedImage)
{
    const Engine::Color grey(0.2f, 0.2f, 0.2f);
    const auto blocker = MockUtils::ShowBlockingOverlay(grey);
    EXPECT_EQ(blocker->Name(), "ScreenBlocker");
    ASSERT_NE(blocker->GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(blocker->GetComponent<Engine::Canvas>()->renderMode(), Engine::RenderMode::ScreenSpaceOverlay);
    ASSERT_EQ(blocker->transform()->childCount(), 1);
    const auto child = blocker->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(child->Name(), "Image");
    const auto image = child->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->color(), grey);
    EXPECT_TRUE(image->raycastTarget());
    // Anchors on opposite corners with zero offsets make the rectangle equal to its parent's at
    // any resolution. A non-zero offset would leave a strip of the screen that the raycast target
    // does not cover.
    const auto rect = child->GetComponent<Engine::RectTransform>();
    EXPECT_EQ(rect->anchorMin(), Engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->anchorMax(), Engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(rect->offsetMin(), Engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->offsetMax(), Engine::Vector2(0.0f, 0.0f));

    // Here minimum and maximum anchors meet in one point, so sizeDelta is the size itself and not
    // a difference from the parent: 320 by 50, hanging from the middle of the top edge because the
    // pivot is (0.5, 1) too.
    const auto sized = MockUtils::ShowBlockingOverlay(grey, AnchorPresets::TopCenter, PivotPresets::TopCenter, 320, 50);
    const auto sizedRect = sized->transform()->GetChild(0)->gameObject()->GetComponent<Engine::RectTransform>();
    EXPECT_EQ(sizedRect->anchorMin(), Engine::Vector2(0.5f, 1.0f));
    EXPECT_EQ(sizedRect->pivot(), Engine::Vector2(0.5f, 1.0f));
    EXPECT_EQ(sizedRect->sizeDelta(), Engine::Vector2(320.0f, 50.0f));
}

TEST_F(MockUtilsTest, TheMockBannerDispatchesOnlyNewSetToVisibleValues)
{
    const auto banner = Engine::GameObject::Create("Mock")->AddComponent<MockBannerAds>();
    int dispatched = 0;
    // Set before the listener is added, so the count starts from a banner that is already true.
    // Repeating true then adds nothing and the change to false adds one, which gives 1.
    banner->SetIsSetToVisible(true);
    banner->OnSetToVisibleChangeSignal().AddListener([&](bool) { ++dispatched; });
    banner->SetIsSetToVisible(true);
    banner->SetIsSetToVisible(false);
    EXPECT_EQ(dispatched, 1);
    EXPECT_FALSE(banner->IsSetToVisible());
}

} // namespace
} // namespace Vesk::Adverts::MockUtilsTests
