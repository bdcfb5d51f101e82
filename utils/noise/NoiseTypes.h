#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::NoiseGen
{

/// Registers the noise settings assets.
void RegisterNoiseTypes(Engine::TypeRegistry& types);

} // namespace Vesk::NoiseGen
