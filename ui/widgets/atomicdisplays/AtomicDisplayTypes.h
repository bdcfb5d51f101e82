#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::CustomUI
{

/// Registers the atomic display contract, the parent display and the text displays.
void RegisterAtomicDisplayTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::CustomUI
