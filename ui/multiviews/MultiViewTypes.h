#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::UI::MultiViews
{

/// Registers the multi-view states, definitions, master controller and components.
void RegisterMultiViewTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::UI::MultiViews
