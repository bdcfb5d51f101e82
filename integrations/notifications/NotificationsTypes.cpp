/*
 * Enters the notification classes in the type registry, each with a dotted name and its base. A
 * base registered here comes before the classes that derive from it, so the order of the calls
 * matters when adding one. Classes meant only as bases are marked abstract, and the others get a
 * factory.
 */
#include "integrations/notifications/NotificationsTypes.h"

#include "core/loader/ILoadable.h"
#include "integrations/notifications/MobileNotificationsImplementation.h"
#include "integrations/notifications/NotificationPresets.h"
#include "integrations/notifications/NotificationsDeepLinkAdapter.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Notifications
{

void RegisterNotificationsTypes(Engine::TypeRegistry& types)
{
    const std::string prefix = "Vesk.Notifications.";
    // Live operations, registered first, register the two bases for their reminders.
    if (types.Find<ALocalNotificationPreset>() == nullptr)
    {
        // One lookup stands for both bases: code that registers ALocalNotificationPreset earlier
        // must register LocalNotificationPreset as well, because the presets below name it as
        // their base.
        types.Register<ALocalNotificationPreset>(prefix + "ALocalNotificationPreset")
            .Base<Engine::ScriptableObject>()
            .Abstract();
        types.Register<LocalNotificationPreset>(prefix + "LocalNotificationPreset")
            .Base<ALocalNotificationPreset>()
            .Abstract();
    }
    types.Register<LocalAutoNotificationPreset>(prefix + "LocalAutoNotificationPreset")
        .Base<LocalNotificationPreset>()
        .Factory();
    types.Register<TimerSyncedNotificationPreset>(prefix + "TimerSyncedNotificationPreset")
        .Base<LocalNotificationPreset>()
        .Factory();
    types.Register<NotificationSetupDefinition>(prefix + "NotificationSetupDefinition")
        .Base<Engine::ScriptableObject>()
        .Factory();
    types.Register<ANotificationsImplementation>(prefix + "ANotificationsImplementation")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    // The scriptable objects here get ReadFields from their base, whereas this component gets it
    // from IAssetFieldReader, so that interface is listed too.
    types.Register<NotificationsManager>(prefix + "NotificationsManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types
        .Register<MobileNotifications::MobileNotificationsImplementation>(
            prefix + "MobileNotifications.MobileNotificationsImplementation")
        .Base<ANotificationsImplementation>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<MobileNotifications::NotificationSettings>(prefix + "MobileNotifications.NotificationSettings")
        .Base<Engine::ScriptableObject>()
        .Factory();
    // The base named here is ADeepLinkAdapter, not the service template that the class derives
    // from directly.
    types.Register<DeepLinking::NotificationsDeepLinkAdapter>(prefix + "DeepLinking.NotificationsDeepLinkAdapter")
        .Base<Vesk::DeepLinking::ADeepLinkAdapter>()
        .Factory();
}

} // namespace Vesk::Notifications
