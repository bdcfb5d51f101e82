/*
 * Enters the localized notification manager in the type registry under its full name, together
 * with its base class, its interface and a factory.
 */
#include "presentation/notifications/LocalizedNotificationTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "presentation/notifications/LocalizedInGameNotificationManager.h"

namespace Vesk::UI::InGameNotifications
{

void RegisterLocalizedNotificationTypes(Engine::TypeRegistry& registry)
{
    // The name is a separate string, so renaming the C++ class does not change it.
    registry
        .Register<LocalizedInGameNotificationManager>("Vesk.UI.InGameNotifications.LocalizedInGameNotificationManager")
        .Base<InGameNotificationManager>()
        .Interface<IInGameNotificationManager>()
        .Factory();
}

} // namespace Vesk::UI::InGameNotifications
