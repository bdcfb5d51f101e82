#pragma once

#include "platform/object/Object.h"

namespace Engine
{
class Material;
class MeshFilter;
class Transform;
} // namespace Engine

namespace Vesk::Render
{

/// A new container object under `parentTransform` (local position zero, no rotation, scale one) with a mesh filter
/// holding a new mesh named after the parent's object and a mesh renderer drawing with `material`; answers the filter.
Engine::Ptr<Engine::MeshFilter> CreateMeshContainerObject(const Engine::Ptr<Engine::Transform>& parentTransform,
                                                          const Engine::Ptr<Engine::Material>& material);

} // namespace Vesk::Render
