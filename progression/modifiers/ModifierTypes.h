#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Modifiers
{

/// Registers the modifier interfaces and bases, the modifier manager, the linear levelable template and the two
/// localizers.
void RegisterModifierTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Modifiers
