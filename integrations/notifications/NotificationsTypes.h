#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Notifications
{

/// Registers the local notifications: presets, setup, manager, implementation base and deep-link adapter.
void RegisterNotificationsTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Notifications
