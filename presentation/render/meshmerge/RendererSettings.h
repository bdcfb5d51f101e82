#pragma once

#include "platform/json/JsonFwd.h"
#include "platform/object/Object.h"
#include "platform/render/Renderer.h"

namespace Engine
{
class AssetLoadContext;
class Material;
} // namespace Engine

namespace Vesk::Render::MeshMerge
{

/// Settings of a container's renderer.
struct RendererSettings
{
    RendererSettings() = default;
    RendererSettings(bool probesEnabled, bool receiveShadows, Engine::ShadowCastingMode castShadows,
                     bool dynamicOccluded)
        : ProbesEnabled(probesEnabled), ReceiveShadows(receiveShadows), CastShadows(castShadows),
          DynamicOccluded(dynamicOccluded)
    {
    }
    /// The same, drawing with `newMaterial` instead of the group material.
    RendererSettings(bool probesEnabled, bool receiveShadows, Engine::ShadowCastingMode castShadows,
                     bool dynamicOccluded, Engine::Ptr<Engine::Material> newMaterial)
        : ProbesEnabled(probesEnabled), ReceiveShadows(receiveShadows), CastShadows(castShadows),
          DynamicOccluded(dynamicOccluded), ChangeMaterial(true), NewMaterial(std::move(newMaterial))
    {
    }

    bool ProbesEnabled = false;
    bool ReceiveShadows = false;
    Engine::ShadowCastingMode CastShadows = Engine::ShadowCastingMode::Off;
    bool DynamicOccluded = false;
    bool ChangeMaterial = false;
    Engine::Ptr<Engine::Material> NewMaterial;

    /// Reads "ProbesEnabled", "ReceiveShadows", "CastShadows" (the mode's number) and "DynamicOccluded"; a new
    /// material and its switch are set in code, with the material.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

/// Renderer settings for the containers of one material.
struct MaterialRendererSettings
{
    MaterialRendererSettings(Engine::Ptr<Engine::Material> targetMaterial, RendererSettings settings)
        : TargetMaterial(std::move(targetMaterial)), Settings(std::move(settings))
    {
    }

    Engine::Ptr<Engine::Material> TargetMaterial;
    RendererSettings Settings;
};

} // namespace Vesk::Render::MeshMerge
