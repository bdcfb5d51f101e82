#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::CustomUI
{

/// Registers the enhanced selectables, their additional data and the custom selectable transitions.
void RegisterSelectableTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::CustomUI
