#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the collider events, the event propagator and the scroll and drag conflict manager.
void RegisterEventTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
