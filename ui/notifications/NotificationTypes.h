#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::UI::InGameNotifications
{

/// Registers the notification manager, its pop-up parts and its events.
void RegisterNotificationTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::UI::InGameNotifications
