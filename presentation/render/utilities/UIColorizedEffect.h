#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Color.h"
#include "platform/ui/BaseMeshEffect.h"

namespace Vesk::Render::UI::ColorizeShader
{

/// The shading values of a unit, given to the colourising UI effect.
struct UnitMaterial
{
    UnitMaterial() = default;
    UnitMaterial(Engine::Color color, float shininess, float glossiness, float midtoneBoost)
        : Color(color), Shininess(shininess), Glossiness(glossiness), MidtoneBoost(midtoneBoost)
    {
    }

    Engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
    float Shininess = 0.0f;
    float Glossiness = 0.0f;
    float MidtoneBoost = 0.0f;
};

/// Feeds the colourising shader through the vertices of a UI graphic: channel 2 = (shininess, 1 − glossiness),
/// channel 3 = (0, 1 − divide).
class UIColorizedEffect : public Engine::BaseMeshEffect, public Engine::IAssetFieldReader
{
public:
    /// Reads "Shininess", "Glossiness" and "Divide" (finite numbers).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    float Shininess = 0.0f;
    float Glossiness = 0.0f;
    float Divide = 1.0f;

    /// Takes shininess and glossiness, and divide as 1 − midtone boost (the colour is not used).
    void ApplyMaterial(const UnitMaterial& unitMaterial);
    void ModifyMesh(Engine::CanvasMeshBuilder& mesh) override;
};

} // namespace Vesk::Render::UI::ColorizeShader
