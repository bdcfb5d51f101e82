#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game's red dots: the dot display and the service that wires the holders.
void RegisterNotificationDotsTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
