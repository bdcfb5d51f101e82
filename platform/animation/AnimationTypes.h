#pragma once

namespace Engine
{

class TypeRegistry;

/// Registers `Engine.Animator`, `Engine.Animation` and `Engine.StateMachineBehaviour` in the registry's current module.
void RegisterAnimationTypes(TypeRegistry& registry);

} // namespace Engine
