#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Tutorials
{

/// Registers the tutorial building blocks: wait-untils, scene object references and their assigners.
void RegisterTutorialTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Tutorials
