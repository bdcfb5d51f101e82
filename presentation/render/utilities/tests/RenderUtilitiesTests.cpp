/*
 * Checks the render utilities against small scenes built in code. The paint tests run with a game
 * and a materials manager and step frames to follow an image's material as the parameter crosses
 * 1. The others need only the engine fixture and check property blocks, vertex channels and the
 * life of the offscreen texture.
 */
#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "presentation/render/utilities/APropertyBlockTweenHelper.h"
#include "presentation/render/utilities/AutoMatPropBlock.h"
#include "presentation/render/utilities/LinkedPaintAnim.h"
#include "presentation/render/utilities/LiveOffscreenRenderer.h"
#include "presentation/render/utilities/PaintMaterialsManager.h"
#include "presentation/render/utilities/RendererHelper.h"
#include "presentation/render/utilities/UIColorizedEffect.h"

namespace RenderUtilitiesTestSupport
{

using namespace Engine;
using namespace Vesk::Render;
using namespace Vesk::Render::UI::PaintAnims;

class PaintAnimTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        auto managerObject = GameObject::Create("Paint");
        // Inactive while it is being filled, so the manager first becomes active with both
        // materials in place.
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<PaintMaterialsManager>();
        manager->PaintMaterial = std::make_shared<Material>("UI/Paint");
        manager->UIColorizedMaterial = std::make_shared<Material>("UI/Colorized");
        managerObject->SetActive(true);
    }

    Ptr<PaintAnim> MakeAnim()
    {
        auto object = GameObject::Create("Image");
        object->AddComponent<RectTransform>();
        object->AddComponent<Image>();
        // Added after the `Image`, because enabling the animation looks that component up at once.
        return object->AddComponent<PaintAnim>();
    }

    Ptr<PaintMaterialsManager> manager;
};

TEST_F(PaintAnimTest, CrossingOneSwapsTheMaterialOnce)
{
    auto anim = MakeAnim();
    auto image = anim->GetComponent<Image>();
    // No frame has run yet: the default parameter of 1 selects the shared material in `OnEnable`.
    EXPECT_TRUE(SameObject(image->material(), manager->UIColorizedMaterial));
    anim->SetPaintParameter(0.5f);
    Step();
    const auto copy = image->material();
    EXPECT_FALSE(SameObject(copy, manager->PaintMaterial));
    // The default radius of `PaintAnim`, written when the copy was taken.
    EXPECT_EQ(copy->GetFloat(Shader::PropertyToID("_BlendRadius")), 0.067f);
    anim->SetPaintParameter(0.25f);
    Step(2);
    EXPECT_TRUE(SameObject(image->material(), copy)) << "no new copy while below 1";
    // The copy stays the same object, but its parameter follows on each frame: 0.5 before, 0.25
    // now.
    EXPECT_EQ(copy->GetFloat(Shader::PropertyToID("_BlendParam")), 0.25f);

    anim->SetPaintParameter(1.0f);
    Step();
    EXPECT_TRUE(SameObject(image->material(), manager->UIColorizedMaterial));
    // The only copy made so far is back in the pool.
    EXPECT_EQ(manager->PooledCount(), 1);

    // The returned copy serves the next image that needs one.
    auto other = MakeAnim();
    other->SetPaintParameter(0.0f);
    Step();
    // The pool held one copy, so the second image gets that same object instead of a new one.
    EXPECT_TRUE(SameObject(other->GetComponent<Image>()->material(), copy));
}

TEST_F(PaintAnimTest, ALinkedAnimationFollowsItsSource)
{
    auto source = MakeAnim();
    auto linked = source->gameObject()->AddComponent<LinkedPaintAnim>();
    // Not linked yet, so the fallback of 0 is returned.
    EXPECT_EQ(linked->PaintParameter(), 0.0f);
    source->SetPaintParameter(0.3f);
    linked->Link(source);
    // Checked without a step, as `Link` updates at once; 0.3 is below 1. Both animations sit on
    // one object and share its `Image`, but each keeps its own state.
    EXPECT_EQ(linked->GetMaterialState(), MaterialState::Instantiated);
}

using RenderHelperTest = EngineFixture;

TEST_F(RenderHelperTest, PropertyBlocksKeepTheirOtherValues)
{
    auto renderer = GameObject::Create("R")->AddComponent<MeshRenderer>();
    RendererHelper::SetPerRendererColor(renderer, Color(1, 0, 0, 1));
    RendererHelper::SetPerRendererTexture(renderer, nullptr);
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    // The texture was set after the colour, so the colour survives only if the second call starts
    // from the renderer's current block.
    EXPECT_EQ(block.GetColor(Shader::PropertyToID("_Color")), Color(1, 0, 0, 1));

    struct Glow final : APropertyBlockTweenHelper
    {
        using APropertyBlockTweenHelper::APropertyBlockTweenHelper;
        // Changes the first block only; the helper leaves it to the subclass which blocks a value
        // drives.
        void OnValueChanged(float value) override { PropBlocks.front().SetFloat("_Glow", value); }
    };
    Glow glow({AutoMatPropBlock(renderer)});
    glow.SetValue(0.75f);
    EXPECT_EQ(glow.GetValue(), 0.75f);
    EXPECT_EQ(glow.PropBlocks.front().GetFloat("_Glow"), 0.75f);
    renderer->GetPropertyBlock(block);
    // Read back from the renderer this time, which shows that the value got past the helper's own
    // block.
    EXPECT_EQ(block.GetFloat(AutoMatPropBlock::GetPropertyID("_Glow")), 0.75f);
}

TEST_F(RenderHelperTest, TheColorizedEffectWritesChannelsTwoAndThree)
{
    auto object = GameObject::Create("Colorized");
    object->AddComponent<RectTransform>()->SetSizeDelta({10, 10});
    auto image = object->AddComponent<Image>();
    auto effect = object->AddComponent<UI::ColorizeShader::UIColorizedEffect>();
    // Expected results: shininess stays 0.5, glossiness becomes 1 − 0.25 = 0.75, and the boost of
    // 0.125 comes back unchanged after two inversions.
    effect->ApplyMaterial(UI::ColorizeShader::UnitMaterial(Color(1, 0, 0, 1), 0.5f, 0.25f, 0.125f));
    image->Rebuild();
    // Fatal on failure, since the next lines read vertex 0.
    ASSERT_GT(image->mesh().currentVertCount(), 0);
    EXPECT_EQ(image->mesh().vertices()[0].uv2, (Vector4{0.5f, 0.75f, 0, 0}));
    EXPECT_EQ(image->mesh().vertices()[0].uv3, (Vector4{0, 0.125f, 0, 0}));
}

TEST_F(RenderHelperTest, TheLiveViewNeedsAnOutputOfAtLeastOnePixel)
{
    struct Case
    {
        Vector2 size;
        bool creates;
    };
    // A width of 0 leaves nothing to render into; 20.7 by 10.2 is cut to 20 by 10.
    const Case cases[] = {{{0, 40}, false}, {{20.7f, 10.2f}, true}};
    for (const auto& testCase : cases)
    {
        auto imageObject = GameObject::Create("Output");
        imageObject->AddComponent<RectTransform>()->SetSizeDelta(testCase.size);
        auto output = imageObject->AddComponent<RawImage>();
        auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
        auto content = GameObject::Create("Content");
        content->SetActive(false);
        auto liveObject = GameObject::Create("Live");
        // The references are assigned while the object is inactive, so they are set before
        // activation runs any callback.
        liveObject->SetActive(false);
        auto live = liveObject->AddComponent<View::LiveOffscreenRenderer>();
        live->m_OutputImage = output;
        live->m_RenderCamera = camera;
        live->m_ContentRoot = content;
        liveObject->SetActive(true);
        live->Reset();
        EXPECT_EQ(live->RenderTexture() != nullptr, testCase.creates);
        // The content is switched on only together with a texture, so both checks share one
        // expectation.
        EXPECT_EQ(content->activeSelf(), testCase.creates);
        if (!testCase.creates)
            continue;
        EXPECT_EQ(live->RenderTexture()->width(), 20);
        Step();
        EXPECT_GE(camera->renderCount(), 1);
        // Deactivation reaches `Terminate` through `OnDisable`, which must clear the image, the
        // content and the camera.
        liveObject->SetActive(false);
        EXPECT_EQ(output->texture(), nullptr);
        EXPECT_FALSE(content->activeSelf());
        EXPECT_EQ(camera->targetTexture(), nullptr);
    }
}

} // namespace RenderUtilitiesTestSupport
