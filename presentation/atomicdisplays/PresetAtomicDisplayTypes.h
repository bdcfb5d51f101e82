#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::CustomUI
{

/// Registers the sprite, colour, localized-string and bundle atomic displays.
void RegisterPresetAtomicDisplayTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::CustomUI
