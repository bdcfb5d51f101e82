#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Unlockables
{

/// Registers the requirement interface, the requirement bases and the unlocker. Needs the condition interface.
void RegisterUnlockableTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Unlockables
