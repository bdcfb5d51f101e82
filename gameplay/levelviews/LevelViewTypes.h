#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// The level's buttons, windows and wave bar.
void RegisterLevelViewTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
