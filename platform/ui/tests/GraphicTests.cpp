/*
 * Checks the meshes that UI graphics build: positions, colours, texture coordinates and indices. A
 * typical test makes a graphic through the fixture, changes its properties and calls Step(1),
 * because a change marks the graphic dirty and the mesh follows in the canvas update. It then
 * compares vertices directly or through QuadArea. Two helper components play the part of custom
 * code: a graphic that adds no vertices, and a mesh modifier that leaves a trace of the order in
 * which modifiers ran.
 */
#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/MathPrinting.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/SlicedFilledImage.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace GraphicTestsHelpers
{

// Draws nothing: an invisible hit area.
class EmptyGraphic final : public Graphic
{
protected:
    void OnPopulateMesh(CanvasMeshBuilder&) override {}
};

// Appends its tag to the first vertex's uv1.x history, to show the order modifiers run in.
class TagModifier final : public BaseMeshEffect
{
public:
    void ModifyMesh(CanvasMeshBuilder& mesh) override
    {
        UIVertex vertex;
        mesh.PopulateUIVertex(vertex, 0);
        // The earlier digits move left and the new tag is added: from 0, tag 1 gives 1 and tag 2
        // then gives 12, while the other order would give 21. The vertex is read out, changed and
        // written back, so the mesh has to hold at least one.
        vertex.uv1.x = vertex.uv1.x * 10.0f + tag;
        mesh.SetUIVertex(vertex, 0);
    }
    float tag = 0.0f;
};

class GraphicTest : public EngineFixture
{
protected:
    // A graphic of type T on a 100 x 50 rectangle with its pivot at the lower left, so local space is 0..100, 0..50.
    template <class T> Ptr<T> Make()
    {
        const std::string name = TypeName<T>();
        auto rect = GameObject::Create(name)->AddComponent<RectTransform>();
        rect->SetSizeDelta({100, 50});
        rect->SetPivot({0, 0});
        return rect->gameObject()->template AddComponent<T>();
    }

    // The rectangle covered by vertices [first, first + 4).
    static Rect QuadArea(const CanvasMeshBuilder& mesh, int first = 0)
    {
        // Starting from opposite infinities lets the first vertex set both corners. The four
        // vertices may come in any order, but the mesh must hold at least first + 4 of them.
        Vector2 low(INFINITY, INFINITY);
        Vector2 high(-INFINITY, -INFINITY);
        for (int index = first; index < first + 4; ++index)
        {
            Vector3 at = mesh.vertices()[static_cast<size_t>(index)].position;
            low = Vector2::Min(low, Vector2(at.x, at.y));
            high = Vector2::Max(high, Vector2(at.x, at.y));
        }
        return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    }
};

} // namespace GraphicTestsHelpers

using namespace GraphicTestsHelpers;

TEST_F(GraphicTest, ChangesRebuildTheMeshInTheCanvasUpdate)
{
    auto image = Make<Image>();
    Step(1);
    ASSERT_EQ(image->mesh().currentVertCount(), 4);
    EXPECT_EQ(QuadArea(image->mesh()), Rect(0, 0, 100, 50));
    // The two triangles share the diagonal from vertex 0 to vertex 2, so four vertices are enough
    // for the quad.
    EXPECT_THAT(image->mesh().indices(), testing::ElementsAre(0, 1, 2, 2, 3, 0));

    image->SetColor(Color(1, 0, 0, 1));
    EXPECT_TRUE(image->isVerticesDirty());
    // White has green 255 and red has green 0, so this channel shows which colour the mesh was
    // built with.
    EXPECT_EQ(image->mesh().vertices()[0].color.g, 255) << "nothing changes before the canvas update";
    image->rectTransform()->SetSizeDelta({40, 20});
    Step(1);

    EXPECT_FALSE(image->isVerticesDirty());
    EXPECT_EQ(image->mesh().vertices()[0].color.g, 0);
    EXPECT_EQ(QuadArea(image->mesh()), Rect(0, 0, 40, 20));
}

TEST_F(GraphicTest, EmptyGraphicDrawsNothingAndModifiersRunInOrder)
{
    auto empty = Make<EmptyGraphic>();
    auto raw = Make<RawImage>();
    // This picks the right half of the texture: u starts at 0.5 and runs 0.5 further, so the left
    // vertices get 0.5 and the right ones 1.0.
    raw->SetUvRect(Rect(0.5f, 0, 0.5f, 1));
    auto first = raw->gameObject()->AddComponent<TagModifier>();
    first->tag = 1;
    auto second = raw->gameObject()->AddComponent<TagModifier>();
    second->tag = 2;
    auto off = raw->gameObject()->AddComponent<TagModifier>();
    off->tag = 3;
    off->SetEnabled(false);
    Step(1);

    EXPECT_EQ(empty->mesh().currentVertCount(), 0);
    ASSERT_EQ(raw->mesh().currentVertCount(), 4);
    EXPECT_EQ(raw->mesh().vertices()[0].uv1.x, 12.0f) << "first, then second; the disabled one not at all";
    EXPECT_EQ(raw->mesh().vertices()[0].uv0.x, 0.5f);
    EXPECT_EQ(raw->mesh().vertices()[2].uv0.x, 1.0f);
}

TEST_F(GraphicTest, FilledImagesCutTheQuadAlongTheirDirection)
{
    struct Case
    {
        SlicedFilledImage::FillDirection direction;
        Rect area;
    };
    // A quarter of the 100 x 50 rectangle is 25 wide or 12.5 high. Left and Down fill from the far
    // edge, so their areas start at 100 - 25 = 75 and 50 - 12.5 = 37.5.
    const Case cases[] = {
        {SlicedFilledImage::FillDirection::Right, Rect(0, 0, 25, 50)},
        {SlicedFilledImage::FillDirection::Left, Rect(75, 0, 25, 50)},
        {SlicedFilledImage::FillDirection::Up, Rect(0, 0, 100, 12.5f)},
        {SlicedFilledImage::FillDirection::Down, Rect(0, 37.5f, 100, 12.5f)},
    };
    for (const Case& c : cases)
    {
        auto bar = Make<SlicedFilledImage>();
        bar->SetFillDirection(c.direction);
        bar->SetFillAmount(0.25f);
        Step(1);
        ASSERT_EQ(bar->mesh().currentVertCount(), 4);
        EXPECT_EQ(QuadArea(bar->mesh()), c.area) << static_cast<int>(c.direction);
    }

    auto image = Make<Image>();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Vertical);
    // Origin 1 of a vertical fill is the top, so half of the height 50 leaves y 25..50. The lower
    // vertices then have v 0.5: the texture is cut with the quad and not squeezed into it.
    image->SetFillOrigin(1);
    image->SetFillAmount(0.5f);
    Step(1);
    EXPECT_EQ(QuadArea(image->mesh()), Rect(0, 25, 100, 25));
    EXPECT_EQ(image->mesh().vertices()[0].uv0.y, 0.5f);

    // An amount of 0 gives no vertices at all, rather than a quad without height.
    image->SetFillAmount(0.0f);
    Step(1);
    EXPECT_EQ(image->mesh().currentVertCount(), 0);
    // An origin out of range is refused with a log message, and the earlier value 1 stays.
    image->SetFillOrigin(2);
    EXPECT_EQ(image->fillOrigin(), 1);
    EXPECT_THAT(log().Messages(), testing::Contains(testing::HasSubstr("A fill origin is 0 or 1, not 2")));
}

TEST_F(GraphicTest, LabelDrawsItsVisibleCharactersWithTheGradient)
{
    auto label = Make<RichTextLabel>();
    label->SetFontSize(10); // characters 5 wide, lines 10 high
    label->SetText("<b>ab c</b>\nd");
    label->SetMaxVisibleCharacters(4); // a, b, the space and c: the d stays hidden
    label->SetColorGradient(VertexGradient(Color::red(), Color::green(), Color::blue(), Color::white()));
    label->SetEnableVertexGradient(true);
    Step(1);

    // Tags and the line break are not counted: a, b, the space, c and d make 5. The space takes up
    // width but gets no quad, so the 4 visible characters give 3 quads, and c starts at 3 * 5 =
    // 15.
    EXPECT_EQ(label->characterCount(), 5);
    ASSERT_EQ(label->mesh().currentVertCount(), 3 * 4);
    // The text sits at the upper left: line 0 spans y 40..50.
    EXPECT_EQ(QuadArea(label->mesh(), 0), Rect(0, 40, 5, 10));
    EXPECT_EQ(QuadArea(label->mesh(), 4), Rect(5, 40, 5, 10));
    EXPECT_EQ(QuadArea(label->mesh(), 8), Rect(15, 40, 5, 10));
    // A quad starts at its lower left corner and goes on to the upper left. The gradient's first
    // colour, red, belongs to the top left and its third, blue, to the bottom left.
    const UIVertex& bottomLeft = label->mesh().vertices()[0];
    const UIVertex& topLeft = label->mesh().vertices()[1];
    EXPECT_EQ(bottomLeft.color.b, 255);
    EXPECT_EQ(topLeft.color.r, 255);
    // The preferred size comes from the whole text, not from the visible part: the longest line
    // has 4 characters of 5, and the hidden d still adds a second line of 10.
    EXPECT_EQ(label->preferredWidth(), 20.0f);
    EXPECT_EQ(label->preferredHeight(), 20.0f);
}

TEST_F(GraphicTest, MeshBuilderRefusesIndicesOfMissingVertices)
{
    CanvasMeshBuilder mesh;
    mesh.AddVert(Vector3::zero(), Color32(), Vector4::zero());
    mesh.AddVert(Vector3::one(), Color32(), Vector4::zero());
    // Two vertices exist, so index 2 is one too far. The triangle is refused as a whole: the valid
    // 0 and 1 must not stay behind, which the index count of 0 below confirms.
    EXPECT_THROW(mesh.AddTriangle(0, 1, 2), ArgumentOutOfRangeException);
    UIVertex vertex;
    EXPECT_THROW(mesh.PopulateUIVertex(vertex, -1), ArgumentOutOfRangeException);
    EXPECT_EQ(mesh.currentIndexCount(), 0);
}

TEST_F(GraphicTest, InactiveGraphicQueuesNothingUntilEnabled)
{
    auto image = Make<Image>();
    // This Step uses up the rebuild queued by creating the image, so the pending count can be
    // compared with 0. The black set while disabled is not lost: it is in the mesh one Step after
    // enabling.
    Step(1);
    image->SetEnabled(false);
    image->SetColor(Color::black());
    EXPECT_EQ(CanvasUpdateRegistry::PendingGraphicRebuildCount(), 0);
    image->SetEnabled(true);
    Step(1);
    EXPECT_EQ(image->mesh().vertices()[0].color.r, 0);
}
