/*
 * Checks the two image widgets through their rebuilt meshes and their field reading. Tests make an
 * image of a given size, set its corners or bounds, rebuild it and look up vertices by the corner
 * of the rect they lie at, so they don't depend on the order in which the image emits its
 * vertices.
 */
#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/testing/UiFixture.h"
#include "ui/widgets/gradients/ImageWithOverriddenUvs.h"
#include "ui/widgets/gradients/SmoothGradient.h"

namespace GradientTestSupport
{

using namespace Engine;
using namespace Vesk::CustomUI;

class GradientTest : public Vesk::UI::Testing::UiFixture
{
protected:
    template <class T> Ptr<T> MakeImage(Vector2 size)
    {
        auto rect = GameObject::Create("Image")->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        return rect->gameObject()->template AddComponent<T>();
    }

    // The vertex nearest the rect's corner (x, y each -1 or 1).
    static const UIVertex& Corner(const Graphic& graphic, float x, float y)
    {
        // The vertex with the largest dot product with (x, y) wins. For corners at (±50, ±25) and
        // the direction (-1, -1), the scores are 75 at the bottom left, then 25, -25 and -75. The
        // mesh must have been rebuilt and hold at least one vertex.
        const auto& vertices = graphic.mesh().vertices();
        size_t best = 0;
        for (size_t index = 1; index < vertices.size(); ++index)
            if (vertices[index].position.x * x + vertices[index].position.y * y >
                vertices[best].position.x * x + vertices[best].position.y * y)
                best = index;
        return vertices[best];
    }
};

TEST_F(GradientTest, SmoothGradientTintsEachCornerAndBlendsBetween)
{
    auto gradient = MakeImage<SmoothGradient>({100, 50});
    // The half alpha shows that the gradient multiplies the image's colour instead of replacing
    // it: opaque corners come out at 128.
    gradient->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
    gradient->SetBottomLeftColor(Color32(255, 0, 0, 255));
    gradient->SetBottomRightColor(Color32(0, 255, 0, 255));
    gradient->SetTopLeftColor(Color32(0, 0, 255, 255));
    gradient->SetTopRightColor(Color32(255, 255, 255, 0));
    gradient->Rebuild();

    ASSERT_EQ(gradient->mesh().currentVertCount(), 4);
    EXPECT_EQ(Corner(*gradient, -1, -1).color, Color32(255, 0, 0, 128)) << "the image's own tint is kept";
    EXPECT_EQ(Corner(*gradient, 1, -1).color, Color32(0, 255, 0, 128));
    EXPECT_EQ(Corner(*gradient, -1, 1).color, Color32(0, 0, 255, 128));
    EXPECT_EQ(Corner(*gradient, 1, 1).color, Color32(255, 255, 255, 0));
    // Red, green and blue each average to 0.5, which is 128. Alpha is 1 on the bottom edge and 0.5
    // on the top one, so 0.75, which is 191. BlendAt leaves out the image's own tint, so the alpha
    // isn't halved here.
    EXPECT_EQ(Color32(gradient->BlendAt(0.5f, 0.5f)), Color32(128, 128, 128, 191));
}

TEST_F(GradientTest, SmoothGradientOnAnEmptyRectUsesTheBottomLeftColour)
{
    // Without width and height both fractions are 0, which selects the bottom-left corner.
    auto gradient = MakeImage<SmoothGradient>({0, 0});
    gradient->SetBottomLeftColor(Color32(10, 20, 30, 255));
    // Clear black at the opposite corner would darken the result if both fractions were above 0.
    gradient->SetTopRightColor(Color32(0, 0, 0, 0));
    gradient->Rebuild();
    for (const UIVertex& vertex : gradient->mesh().vertices())
        EXPECT_EQ(vertex.color, Color32(10, 20, 30, 255)) << "no NaN from a rect without extent";
}

TEST_F(GradientTest, SmoothGradientReadsItsCornersAndRefusesABadChannel)
{
    auto gradient = MakeImage<SmoothGradient>({10, 10});
    TypeRegistry registry;
    AssetDatabase assets(dataFolder(), &registry);
    AssetLoadContext context(assets, registry, "ui/Gradient.json", nullptr);
    // The green of 0 is valid, but the red of 300 refuses the whole colour, so green stays 255
    // too. The two corners left out add no error, which keeps the count at 1.
    gradient->ReadFields(Json::parse(R"({"TopLeftColor": {"r": 1, "g": 2, "b": 3, "a": 4},
                                         "BottomRightColor": {"g": 0, "r": 300}})"),
                         context);
    EXPECT_EQ(gradient->TopLeftColor(), Color32(1, 2, 3, 4));
    EXPECT_EQ(gradient->BottomRightColor(), Color32(255, 255, 255, 255)) << "a bad channel keeps the whole colour";
    EXPECT_EQ(context.ErrorCount(), 1);
}

TEST_F(GradientTest, OverriddenUvsMapTheTextureCoordinates)
{
    auto image = MakeImage<ImageWithOverriddenUvs>({10, 10});
    image->SetMinU(0.25f);
    image->SetMaxU(0.5f);
    // MinV above MaxV turns v into 1 - v, so 0.25 becomes 0.75 below. For u, 0.5 becomes 0.25 +
    // 0.5 * 0.25 = 0.375.
    image->SetMinV(1.0f);
    image->SetMaxV(0.0f);
    image->Rebuild();

    EXPECT_FLOAT_EQ(Corner(*image, -1, -1).uv0.x, 0.25f);
    EXPECT_FLOAT_EQ(Corner(*image, 1, 1).uv0.x, 0.5f);
    EXPECT_FLOAT_EQ(Corner(*image, -1, -1).uv0.y, 1.0f) << "a flipped range flips the image";
    EXPECT_FLOAT_EQ(Corner(*image, 1, 1).uv0.y, 0.0f);
    EXPECT_FLOAT_EQ(image->TransformU(0.5f), 0.375f);
    EXPECT_FLOAT_EQ(image->TransformV(0.25f), 0.75f);
}

} // namespace GradientTestSupport
