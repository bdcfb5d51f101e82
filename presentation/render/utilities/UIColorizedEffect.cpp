#include "presentation/render/utilities/UIColorizedEffect.h"

#include "platform/ui/CanvasMeshBuilder.h"
#include "platform/ui/Graphic.h"

namespace Vesk::Render::UI::ColorizeShader
{

void UIColorizedEffect::ApplyMaterial(const UnitMaterial& unitMaterial)
{
    Shininess = unitMaterial.Shininess;
    Glossiness = unitMaterial.Glossiness;
    Divide = 1.0f - unitMaterial.MidtoneBoost;
    if (const auto target = graphic())
        target->SetVerticesDirty();
}

void UIColorizedEffect::ModifyMesh(Engine::CanvasMeshBuilder& mesh)
{
    Engine::UIVertex vertex;
    for (int index = 0; index < mesh.currentVertCount(); ++index)
    {
        mesh.PopulateUIVertex(vertex, index);
        vertex.uv2 = {Shininess, 1.0f - Glossiness, 0.0f, 0.0f};
        vertex.uv3 = {0.0f, 1.0f - Divide, 0.0f, 0.0f};
        mesh.SetUIVertex(vertex, index);
    }
}

} // namespace Vesk::Render::UI::ColorizeShader
