/*
 * Colours the vertices of the base image's mesh by their place in the rectangle: a position
 * becomes two fractions, the fractions a blend of the corner colours, and the blend multiplies the
 * colour already there.
 */
#include "ui/widgets/gradients/SmoothGradient.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Mathf.h"
#include "ui/widgets/gradients/GradientFieldReading.h"

namespace Vesk::CustomUI
{

namespace
{
// Where `value` lies between `from` and `from + extent`, clamped; 0 on an axis without extent.
float Fraction(float value, float from, float extent)
{
    // For an axis from -50 with extent 100, a value of 25 gives 0.75. The test on the extent also
    // avoids 0 / 0, which would put NaN into the colour.
    return extent > 0.0f ? Engine::Mathf::Clamp01((value - from) / extent) : 0.0f;
}
} // namespace

void SmoothGradient::SetCorner(Engine::Color32& corner, Engine::Color32 color)
{
    if (corner == color)
        return;
    corner = color;
    SetVerticesDirty();
}

Engine::Color SmoothGradient::BlendAt(float tx, float ty) const
{
    // Blends along the bottom and top edges by tx first, then between the two results by ty.
    const Engine::Color bottom = Engine::Color::Lerp(m_BottomLeftColor, m_BottomRightColor, tx);
    const Engine::Color top = Engine::Color::Lerp(m_TopLeftColor, m_TopRightColor, tx);
    return Engine::Color::Lerp(bottom, top, ty);
}

void SmoothGradient::OnPopulateMesh(Engine::CanvasMeshBuilder& mesh)
{
    Image::OnPopulateMesh(mesh);
    const Engine::Rect area = GetPixelAdjustedRect();
    Engine::UIVertex vertex;
    for (int index = 0; index < mesh.currentVertCount(); ++index)
    {
        mesh.PopulateUIVertex(vertex, index);
        const float tx = Fraction(vertex.position.x, area.xMin(), area.width());
        const float ty = Fraction(vertex.position.y, area.yMin(), area.height());
        // Multiplied as floating-point colours and rounded to bytes once, at the end.
        vertex.color = Engine::Color32(static_cast<Engine::Color>(vertex.color) * BlendAt(tx, ty));
        mesh.SetUIVertex(vertex, index);
    }
}

void SmoothGradient::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Image::ReadFields(fields, context);
    // The results are ignored on purpose: a corner that is refused keeps its colour and the others
    // are still read.
    GradientFieldReading::ReadColor32(context, fields, "TopLeftColor", m_TopLeftColor);
    GradientFieldReading::ReadColor32(context, fields, "TopRightColor", m_TopRightColor);
    GradientFieldReading::ReadColor32(context, fields, "BottomLeftColor", m_BottomLeftColor);
    GradientFieldReading::ReadColor32(context, fields, "BottomRightColor", m_BottomRightColor);
}

} // namespace Vesk::CustomUI
