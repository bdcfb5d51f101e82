#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Timer
{

/// Registers the timer service, its interface, the timer handle, the timer component and the timer views.
void RegisterTimerTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Timer
