#include "platform/render/RenderTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StrokeRenderer.h"
#include "platform/render/TextMesh.h"

namespace Engine
{

void RegisterRenderTypes(TypeRegistry& registry)
{
    registry.Register<Camera>("Engine.Camera").Base<Behaviour>().Factory();
    registry.Register<Light>("Engine.Light").Base<Behaviour>().Factory();
    registry.Register<Renderer>("Engine.Renderer").Base<Component>();
    registry.Register<MeshRenderer>("Engine.MeshRenderer").Base<Renderer>().Factory();
    registry.Register<SkinnedMeshRenderer>("Engine.SkinnedMeshRenderer").Base<Renderer>().Factory();
    registry.Register<SpriteRenderer>("Engine.SpriteRenderer").Base<Renderer>().Factory();
    registry.Register<StrokeRenderer>("Engine.StrokeRenderer").Base<Renderer>();
    registry.Register<LineRenderer>("Engine.LineRenderer").Base<StrokeRenderer>().Factory();
    registry.Register<TrailRenderer>("Engine.TrailRenderer").Base<StrokeRenderer>().Factory();
    registry.Register<MeshFilter>("Engine.MeshFilter").Base<Component>().Factory();
    registry.Register<TextMesh>("Engine.TextMesh").Base<Component>().Factory();
    registry.Register<ParticleSystem>("Engine.ParticleSystem").Base<Component>().Factory();
}

} // namespace Engine
