/*
 * Adds the dot display and the dots manager to the type registry under one shared name prefix.
 * That prefix leaves out the enclosing Cogfront namespace, so the registered names differ from the
 * full C++ names and must be looked up as written here.
 */
#include "meta/notificationdots/NotificationDotsTypes.h"

#include <string>

#include "meta/notificationdots/NotificationDotDisplay.h"
#include "meta/notificationdots/NotificationDotsManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterNotificationDotsTypes(Engine::TypeRegistry& types)
{
    using namespace Entities::View::General::Scripts::NotificationDots;
    const std::string dots = "Entities.View.General.Scripts.NotificationDots.";
    types.Register<NotificationDotDisplay>(dots + "NotificationDotDisplay")
        .Base<Vesk::NotificationIcons::NotificationIconDisplay>()
        .Factory();
    types.Register<NotificationDotsManager>(dots + "NotificationDotsManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
