/*
 * Enters the push manager and its deep-link adapter into the type registry under their full names,
 * each with a factory.
 */
#include "integrations/push/PushTypes.h"

#include "core/loader/ILoadable.h"
#include "integrations/push/PushNotificationsDeepLinkAdapter.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::PushNotifications
{

void RegisterPushTypes(Engine::TypeRegistry& types)
{
    // The base given here is MonoBehaviour, not the loadable service template that the class
    // derives from in C++.
    types.Register<PushNotificationsManager>("Vesk.PushNotifications.PushNotificationsManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Factory();
    types.Register<PushNotificationsDeepLinkAdapter>("Vesk.PushNotifications.PushNotificationsDeepLinkAdapter")
        .Base<DeepLinking::ADeepLinkAdapter>()
        .Factory();
}

} // namespace Vesk::PushNotifications
