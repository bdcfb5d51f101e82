/*
 * Checks how shader properties are stored, copied and shared between materials, property blocks
 * and renderers. A property is addressed by name or by the integer id that Shader gives that name,
 * and several tests write with one and read with the other. Blocks, material copies and
 * per-renderer instances must each hold their own values, so the tests change one side and then
 * read the other.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"

namespace MaterialTestSupport
{

using namespace Engine;

class MaterialTest : public EngineFixture
{
};

TEST_F(MaterialTest, PropertyIdsAreStablePerName)
{
    // The second name is built as a std::string, so the ids can only match by content, not by the
    // address of a literal.
    EXPECT_EQ(Shader::PropertyToID("_SpriteData"), Shader::PropertyToID(std::string("_SpriteData")));
    EXPECT_NE(Shader::PropertyToID("_StartX"), Shader::PropertyToID("_EndX"));
    EXPECT_EQ(Shader::PropertyName(Shader::PropertyToID("_Arc1")), "_Arc1");
    // An id that stands for no property gives an empty name.
    EXPECT_EQ(Shader::PropertyName(-5), "");
}

TEST_F(MaterialTest, APropertyBlockSetOnARendererReadsBackPerProperty)
{
    auto renderer = GameObject::Create("Fill")->AddComponent<SpriteRenderer>();
    auto texture = MakeObject<Texture2D>(2, 2);
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetFloat("_Arc1", 90.0f);
    block.SetVector(Shader::PropertyToID("_SpriteData"), Vector4(0.25f, 0, 0.5f, 1));
    block.SetColor("_Color", Color(1, 0, 0, 1));
    block.SetTexture("_MainTex", texture);
    renderer->SetPropertyBlock(block);
    // Clearing the caller's block after handing it over shows that the renderer keeps its own
    // copy; with a shared one, the reads below would find nothing.
    block.Clear();

    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetFloat(Shader::PropertyToID("_Arc1")), 90.0f);
    EXPECT_EQ(read.GetVector("_SpriteData"), Vector4(0.25f, 0, 0.5f, 1));
    EXPECT_EQ(read.GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(read.GetTexture("_MainTex"), texture);
    // A property that was never set reads as zero.
    EXPECT_EQ(read.GetFloat("_Arc2"), 0.0f);
    EXPECT_TRUE(renderer->HasPropertyBlock());

    // Setting an empty block removes the renderer's block altogether.
    renderer->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

TEST_F(MaterialTest, ACopyIsIndependentOfItsSource)
{
    auto source = MakeObject<Material>("Custom/LinearFill");
    source->SetName("Fill");
    source->SetFloat("_StartX", 0.25f);
    source->SetColor(Color(0, 1, 0, 1));
    source->SetTextureOffset("_MainTex", Vector2(0.5f, 0));
    // Copying takes over the name, shader, values and texture offsets; the two changes that follow
    // must then stay in the copy.
    auto copy = MakeObject<Material>(source);
    copy->SetFloat("_StartX", 0.75f);
    copy->SetShaderName("UI/Default");

    EXPECT_EQ(copy->Name(), "Fill");
    EXPECT_TRUE(copy->HasProperty("_Color"));
    EXPECT_EQ(copy->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(copy->GetTextureOffset("_MainTex"), Vector2(0.5f, 0));
    EXPECT_EQ(source->GetFloat("_StartX"), 0.25f);
    EXPECT_EQ(source->shaderName(), "Custom/LinearFill");
    EXPECT_FALSE(source->HasProperty("_MatCap"));
}

TEST_F(MaterialTest, ARenderersOwnMaterialIsMadeOnceFromTheSharedOne)
{
    auto renderer = GameObject::Create("Part")->AddComponent<SpriteRenderer>();
    // With no shared material there is nothing to copy, so the result is null.
    EXPECT_EQ(renderer->material(), nullptr);
    auto shared = MakeObject<Material>("Sprites/Default");
    shared->SetName("Shared");
    renderer->SetSharedMaterial(shared);
    // The first call clones the shared material, adds the suffix to its name and puts the clone in
    // the shared slot. Later calls find that clone and return it, so no second one is made.
    const auto own = renderer->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->Name(), "Shared (Instance)");
    EXPECT_EQ(renderer->material(), own);
    EXPECT_EQ(renderer->sharedMaterial(), own);
    own->SetFloat("_Blend", 1.0f);
    EXPECT_FALSE(shared->HasProperty("_Blend"));
}

TEST_F(MaterialTest, FloatArraysAndIntegersAreKeptPerMaterialAndReplaceOtherKinds)
{
    auto source = MakeObject<Material>("Custom/Digits");
    const std::vector<float> digits{1, 0, 10};
    source->SetFloatArray("_Digits", digits);
    source->SetInteger("_DigitCount", 3);
    auto copy = MakeObject<Material>(source);
    copy->SetFloatArray("_Digits", std::vector<float>{9, 9});
    copy->SetInteger("_DigitCount", 2);

    // begin and end come from two separate calls, which works only because both return views over
    // the same stored array.
    EXPECT_EQ(std::vector<float>(source->GetFloatArray("_Digits").begin(), source->GetFloatArray("_Digits").end()),
              digits);
    EXPECT_EQ(source->GetInteger("_DigitCount"), 3);
    EXPECT_EQ(copy->GetFloatArray(Shader::PropertyToID("_Digits")).size(), 2u);
    EXPECT_EQ(copy->GetInteger(Shader::PropertyToID("_DigitCount")), 2);
    EXPECT_TRUE(copy->GetFloatArray("_Missing").empty());
    EXPECT_EQ(copy->GetInteger("_Missing"), 0);

    // One kind per property: a float under the array's name replaces it.
    copy->SetFloat("_Digits", 0.5f);
    // A read of the wrong kind gives an empty array, just as a missing property does.
    EXPECT_TRUE(copy->GetFloatArray("_Digits").empty());
    EXPECT_EQ(copy->GetFloat("_Digits"), 0.5f);
    // An array set from its own view stays whole.
    source->SetFloatArray("_Digits", source->GetFloatArray("_Digits"));
    // The argument here points into the storage being replaced, so emptying that storage before
    // copying would lose the three digits.
    EXPECT_EQ(source->GetFloatArray("_Digits").size(), 3u);
}

} // namespace MaterialTestSupport
