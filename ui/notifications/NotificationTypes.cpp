/*
 * Makes the notification interfaces, the view, the controller base and the manager known to the
 * type registry by name, with their base types.
 */
#include "ui/notifications/NotificationTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "ui/notifications/InGameNotificationManager.h"
#include "ui/notifications/InGameNotificationView.h"

namespace Vesk::UI::InGameNotifications
{

void RegisterNotificationTypes(Engine::TypeRegistry& registry)
{
    // Completes each name, as in "Vesk.UI.InGameNotifications.InGameNotificationView".
    const std::string root = "Vesk.UI.InGameNotifications.";
    registry.Register<IInGameNotification>(root + "IInGameNotification").AsInterface();
    registry.Register<IInGameNotificationManager>(root + "IInGameNotificationManager").AsInterface();
    registry.Register<InGameNotificationView>(root + "InGameNotificationView").Base<Engine::MonoBehaviour>().Factory();
    // Registered as abstract and without a factory because `View` and `StartAnimation` are pure
    // virtual, so only subclasses can be instantiated.
    registry.Register<AInGameNotificationController>(root + "AInGameNotificationController")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    registry.Register<InGameNotificationManager>(root + "InGameNotificationManager")
        .Base<View::ParentViewBehaviour>()
        .Interface<IInGameNotificationManager>()
        .Factory();
}

} // namespace Vesk::UI::InGameNotifications
