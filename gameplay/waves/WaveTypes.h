#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// The enemy waves.
void RegisterWaveTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
