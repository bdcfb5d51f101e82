#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::CustomUI
{

/// Registers the variable display, the bool toggle button and the localization parameters manager.
void RegisterVariableViewTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::CustomUI
