/*
 * Lets the base image build its mesh and then rewrites the first UVs of the vertices, so the
 * remapping works on whatever vertices the base produced.
 */
#include "ui/widgets/gradients/ImageWithOverriddenUvs.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::CustomUI
{

void ImageWithOverriddenUvs::SetBound(float& bound, float value)
{
    // An unchanged bound causes no rebuild.
    if (bound == value)
        return;
    bound = value;
    SetVerticesDirty();
}

void ImageWithOverriddenUvs::OnPopulateMesh(Engine::CanvasMeshBuilder& mesh)
{
    Image::OnPopulateMesh(mesh);
    Engine::UIVertex vertex;
    for (int index = 0; index < mesh.currentVertCount(); ++index)
    {
        mesh.PopulateUIVertex(vertex, index);
        // With MinU 0.2 and MaxU 0.6, a u of 0.5 becomes 0.2 + 0.5 * 0.4 = 0.4.
        vertex.uv0.x = TransformU(vertex.uv0.x);
        vertex.uv0.y = TransformV(vertex.uv0.y);
        mesh.SetUIVertex(vertex, index);
    }
}

void ImageWithOverriddenUvs::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Image::ReadFields(fields, context);
    context.Read(fields, "MinU", m_MinU);
    context.Read(fields, "MaxU", m_MaxU);
    context.Read(fields, "MinV", m_MinV);
    context.Read(fields, "MaxV", m_MaxV);
}

} // namespace Vesk::CustomUI
