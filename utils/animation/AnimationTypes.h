#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Utils
{

/// Registers the `RandomAnimationBehaviour` state machine behaviour.
void RegisterAnimationTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Utils
