#pragma once

#include "platform/object/Object.h"

namespace Engine
{
class Mesh;
class Renderer;
} // namespace Engine

namespace Vesk::ExtensionMethods::RendererExtensions
{

/// The mesh a renderer draws: a skinned mesh renderer's shared mesh, or the shared mesh of the filter beside a
/// mesh renderer. True for those two even when the mesh is empty; any other renderer, a mesh renderer without
/// filter, or no renderer gives no mesh and false.
bool TryGetMesh(const Engine::Ptr<Engine::Renderer>& renderer, Engine::Ptr<Engine::Mesh>& mesh);

} // namespace Vesk::ExtensionMethods::RendererExtensions
