#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::UI::InGameNotifications
{

/// Registers the notification manager that answers the localized notification events.
void RegisterLocalizedNotificationTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::UI::InGameNotifications
