/*
 * Gives the registry a string name, base type and factory for each component of the floating
 * messages, and lists the interfaces the manager implements.
 */
#include "meta/messages/MessagesTypes.h"

#include "core/loader/ILoadable.h"
#include "meta/messages/MessageController.h"
#include "meta/messages/MessagesManager.h"
#include "meta/messages/SpawnMessageButton.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMessagesTypes(Engine::TypeRegistry& types)
{
    types.Register<MessagesManager>("Cogfront.MessagesManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<MessageController>("Cogfront.MessageController").Base<Engine::MonoBehaviour>().Factory();
    // Its base is MessageController, as in the class itself; SpawnMessage finds big messages by
    // asking for that type.
    types.Register<MessageControllerWithImage>("Cogfront.MessageControllerWithImage")
        .Base<MessageController>()
        .Factory();
    types.Register<SpawnMessageButton>("Cogfront.SpawnMessageButton").Base<Engine::MonoBehaviour>().Factory();
}

} // namespace Cogfront
