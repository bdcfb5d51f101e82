/*
 * Carries three shading values from an asset or a `UnitMaterial` into the vertices of a UI
 * graphic. The values rest in the fields until the mesh is built, when `ModifyMesh` copies them to
 * each vertex.
 */
#include "presentation/render/utilities/UIColorizedEffect.h"

#include <cmath>
#include <utility>

#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/CanvasMeshBuilder.h"
#include "platform/ui/Graphic.h"

namespace Vesk::Render::UI::ColorizeShader
{

void UIColorizedEffect::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    for (auto [key, field] :
         {std::pair{"Shininess", &UIColorizedEffect::Shininess},
          std::pair{"Glossiness", &UIColorizedEffect::Glossiness}, std::pair{"Divide", &UIColorizedEffect::Divide}})
    {
        float value = 0.0f;
        // The field keeps its current value when nothing could be read.
        if (!context.Read(fields, key, value))
            continue;
        if (!std::isfinite(value))
            context.Error(key, "must be a finite number");
        else
            this->*field = value;
    }
}

void UIColorizedEffect::ApplyMaterial(const UnitMaterial& unitMaterial)
{
    Shininess = unitMaterial.Shininess;
    Glossiness = unitMaterial.Glossiness;
    // `ModifyMesh` inverts this again: a boost of 0.125 gives a divide of 0.875 and reaches the
    // shader as 0.125.
    Divide = 1.0f - unitMaterial.MidtoneBoost;
    // Asks for a mesh rebuild, since the new values reach the vertices only through `ModifyMesh`.
    if (const auto target = graphic())
        target->SetVerticesDirty();
}

void UIColorizedEffect::ModifyMesh(Engine::CanvasMeshBuilder& mesh)
{
    Engine::UIVertex vertex;
    for (int index = 0; index < mesh.currentVertCount(); ++index)
    {
        // Loads the full vertex first, so position, colour and the other channels survive the
        // write-back.
        mesh.PopulateUIVertex(vertex, index);
        vertex.uv2 = {Shininess, 1.0f - Glossiness, 0.0f, 0.0f};
        vertex.uv3 = {0.0f, 1.0f - Divide, 0.0f, 0.0f};
        mesh.SetUIVertex(vertex, index);
    }
}

} // namespace Vesk::Render::UI::ColorizeShader
