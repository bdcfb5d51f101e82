/*
 * Checks cameras drawing into render textures, the reading back of pixels, and the size rules of
 * both texture types. The active render target and the rasteriser are static, so they outlive a
 * single object and have to be reset by the code that sets them. ReadBack joins the two texture
 * types by copying the active target into a readable texture.
 */
#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"

namespace RenderTextureTestSupport
{

using namespace Engine;

class RenderTextureTest : public EngineFixture
{
protected:
    void TearDown() override
    {
        // The active target is shared by the whole process, so it is cleared before the base
        // fixture shuts down, even when a test stopped early.
        RenderTexture::SetActive(nullptr);
        EngineFixture::TearDown();
    }

    // The render target read back the way the render tools copy it.
    static Ptr<Texture2D> ReadBack(const Ptr<RenderTexture>& target)
    {
        auto texture = MakeObject<Texture2D>(target->width(), target->height(), TextureFormat::RGBA32, false, false);
        // ReadPixels takes no source and reads from the active target, so the target has to be
        // made active first.
        RenderTexture::SetActive(target);
        texture->ReadPixels(Rect(0, 0, static_cast<float>(target->width()), static_cast<float>(target->height())), 0,
                            0);
        texture->Apply();
        RenderTexture::SetActive(nullptr);
        return texture;
    }
};

TEST_F(RenderTextureTest, RenderingClearsTheTargetToTheBackgroundColour)
{
    auto camera = GameObject::Create("Prerender")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.25f, 0.5f, 0.75f, 0.0f));
    auto target = MakeObject<RenderTexture>(4, 3, 24);
    EXPECT_FALSE(target->IsCreated());
    camera->SetTargetTexture(target);
    // Rendering creates the target's storage, which did not exist after construction.
    camera->Render();
    EXPECT_EQ(camera->renderCount(), 1);
    EXPECT_TRUE(target->IsCreated());

    const auto texture = ReadBack(target);
    EXPECT_FALSE(texture->mipChain());
    // The expected colour goes through the same conversion to 8 bits, so the test need not know
    // how 0.25 * 255 = 63.75 is rounded.
    for (const Color32& pixel : texture->GetPixels32())
        EXPECT_EQ(pixel, Color32(Color(0.25f, 0.5f, 0.75f, 0.0f)));

    target->Release();
    // Releasing twice is allowed, and a released target reads as transparent black.
    target->Release();
    EXPECT_FALSE(target->IsCreated());
    EXPECT_EQ(target->GetPixel(0, 0), Color(0, 0, 0, 0));
}

TEST_F(RenderTextureTest, TheRasteriserDrawsAfterTheClearAndADepthClearKeepsTheColour)
{
    auto camera = GameObject::Create("Live")->AddComponent<Camera>();
    // No clear flags are set, so this also checks that a new camera clears to its background
    // colour.
    camera->SetBackgroundColor(Color(1, 1, 1, 1));
    auto target = MakeObject<RenderTexture>(2, 2);
    camera->SetTargetTexture(target);
    int drawn = 0;
    // The callback runs after the clear, so its red pixel at (1, 1) stays while (0, 0) shows the
    // white background.
    Camera::SetRasterizer([&](Camera& drawing, RenderTexture& into) {
        ++drawn;
        EXPECT_EQ(&drawing, camera.get());
        into.SetPixel(1, 1, Color(1, 0, 0, 1));
    });
    camera->Render();
    EXPECT_EQ(target->GetPixel(0, 0), Color(1, 1, 1, 1));
    EXPECT_EQ(target->GetPixel(1, 1), Color(1, 0, 0, 1));

    camera->SetClearFlags(CameraClearFlags::Depth);
    // An empty function removes the rasteriser. The callback captures this test's locals by
    // reference, so it must not stay installed once they are gone.
    Camera::SetRasterizer({});
    camera->Render();
    // The red pixel is left from the first render: a depth clear keeps colour, and nothing was
    // drawn this time.
    EXPECT_EQ(target->GetPixel(1, 1), Color(1, 0, 0, 1));
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(camera->renderCount(), 2);

    camera->SetTargetTexture(nullptr);
    // A render without a target still counts.
    camera->Render();
    EXPECT_EQ(camera->renderCount(), 3);
}

TEST_F(RenderTextureTest, NegativeOrAbsurdSizesAreRefusedBeforeAllocating)
{
    struct Case
    {
        int32_t width;
        int32_t height;
    };
    const Case refused[] = {{-1, 4}, {4, -1}, {Texture::kMaxSize + 1, 1}, {1, 1 << 30}};
    for (const Case& size : refused)
    {
        EXPECT_THROW(MakeObject<Texture2D>(size.width, size.height), ArgumentException)
            << size.width << "x" << size.height;
        EXPECT_THROW(MakeObject<RenderTexture>(size.width, size.height), ArgumentException);
    }
    // A depth of 8 is refused, while the 24 used above is accepted.
    EXPECT_THROW(MakeObject<RenderTexture>(4, 4, 8), ArgumentException);
    // Zero is a valid size and gives a texture without pixels.
    EXPECT_EQ(MakeObject<Texture2D>(0, 0)->GetPixels().size(), 0u);
}

TEST_F(RenderTextureTest, ReadableTexturesTakeAndGive32BitPixels)
{
    auto texture = MakeObject<Texture2D>(2, 1, TextureFormat::RGBA32, true, true);
    EXPECT_TRUE(texture->isLinear());
    texture->SetWrapMode(TextureWrapMode::Clamp);
    texture->SetFilterMode(FilterMode::Point);
    texture->SetPixels32({{255, 0, 0, 255}, {0, 0, 255, 128}});
    EXPECT_EQ(texture->GetPixels32()[1], Color32(0, 0, 255, 128));
    EXPECT_EQ(texture->GetPixel(0, 0), Color(1, 0, 0, 1));
    // The list must have one entry per pixel, two here, so an empty one throws.
    EXPECT_THROW(texture->SetPixels32({}), ArgumentException);
    EXPECT_EQ(texture->wrapMode(), TextureWrapMode::Clamp);
}

} // namespace RenderTextureTestSupport
