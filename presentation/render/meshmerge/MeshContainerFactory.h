#pragma once

#include <functional>

#include "platform/object/Object.h"

namespace Engine
{
class Material;
class MeshFilter;
class Transform;
} // namespace Engine

namespace Vesk::Render::MeshMerge
{

/// Makes a new container object under the parent transform drawing with the material; answers its mesh filter.
using MeshContainerFactory = std::function<Engine::Ptr<Engine::MeshFilter>(const Engine::Ptr<Engine::Transform>&,
                                                                           const Engine::Ptr<Engine::Material>&)>;

} // namespace Vesk::Render::MeshMerge
