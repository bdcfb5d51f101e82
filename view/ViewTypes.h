#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::View
{

/// Registers the screen and window definitions, the two managers and the screen finalizers under their
/// framework names. Needs the core's loader and definition types and the data module's unique definition.
void RegisterViewTypes(Engine::TypeRegistry& registry);

/// Registers the view's soft-reboot step: `ScreenManager.OnReboot`, awaited, in the screens-unload phase.
void RegisterViewRebootEntries(Engine::RebootRegistry& registry);

} // namespace Vesk::View
