#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::PushNotifications
{

/// Registers the push service and its deep-link adapter.
void RegisterPushTypes(Engine::TypeRegistry& types);

} // namespace Vesk::PushNotifications
