#include "platform/render/RenderTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/render/Camera.h"

namespace Engine
{

void RegisterRenderTypes(TypeRegistry& registry)
{
    registry.Register<Camera>("Engine.Camera").Base<Behaviour>().Factory();
}

} // namespace Engine
