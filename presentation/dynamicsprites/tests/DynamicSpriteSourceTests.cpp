/*
 * Tests the fixed and the promised sprite source without a display, by their state, the sprite
 * they return and how often the promised one signals. Promises are dispatched before, during and
 * after a source's life to cover each order.
 */
#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "presentation/dynamicsprites/ClassicDynamicSpriteAssetController.h"
#include "presentation/dynamicsprites/PromiseDynamicSpriteAsset.h"

namespace DynamicSpriteSourceTestSupport
{

using namespace Engine;
using namespace Vesk::DynamicSprites;

Ptr<Sprite> MakeSprite() { return MakeObject<Sprite>(nullptr, Rect(0.0f, 0.0f, 1.0f, 1.0f)); }

TEST(DynamicSpriteSourceTest, FixedSourceIsLoadedOnlyWithASprite)
{
    Ptr<Sprite> sprite;
    EXPECT_EQ(ClassicDynamicSpriteAssetController(nullptr).State(), DynamicSpriteState::FailedToLoad);
    EXPECT_FALSE(ClassicDynamicSpriteAssetController(nullptr).TryGetCurrentSprite(sprite));
    const auto fixed = MakeSprite();
    ClassicDynamicSpriteAssetController source(fixed);
    EXPECT_EQ(source.State(), DynamicSpriteState::LoadedSuccesfully);
    ASSERT_TRUE(source.TryGetCurrentSprite(sprite));
    EXPECT_EQ(sprite, fixed);
}

TEST(DynamicSpriteSourceTest, PromiseSourceLoadsUntilDeliveredAndSignalsOnce)
{
    Promise<Ptr<Sprite>> promise;
    const auto source = PromiseDynamicSpriteAsset::Create(promise);
    EXPECT_EQ(source->State(), DynamicSpriteState::Loading);
    int updates = 0;
    // Captures the counter by reference; it is added before the dispatch so that the delivery is
    // counted.
    Signal<>::Callback counter([&] { ++updates; });
    source->OnSpriteUpdated().AddListener(counter);
    const auto delivered = MakeSprite();
    promise.Dispatch(delivered);
    EXPECT_EQ(source->State(), DynamicSpriteState::LoadedSuccesfully);
    EXPECT_EQ(updates, 1);

    Promise<Ptr<Sprite>> empty;
    // Delivered before the source exists, so Create has to return it already in its final state,
    // and a null sprite counts as a failure.
    empty.Dispatch(nullptr);
    EXPECT_EQ(PromiseDynamicSpriteAsset::Create(empty)->State(), DynamicSpriteState::FailedToLoad);

    // A source gone before its promise delivers is left alone.
    Promise<Ptr<Sprite>> late;
    // The returned pointer is dropped, so the source is destroyed at the end of this statement and
    // the callback's weak pointer can no longer be locked.
    PromiseDynamicSpriteAsset::Create(late);
    late.Dispatch(delivered);
}

} // namespace DynamicSpriteSourceTestSupport
