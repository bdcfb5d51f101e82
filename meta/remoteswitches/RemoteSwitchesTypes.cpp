/*
 * Registers the two concrete switches by name, each with its base, its field-reading interface and
 * a factory.
 */
#include "meta/remoteswitches/RemoteSwitchesTypes.h"

#include "meta/remoteswitches/RemoteConfigMultiStateSwitcher.h"
#include "meta/remoteswitches/RemoteConfigToggleState.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterRemoteSwitchesTypes(Engine::TypeRegistry& types)
{
    using namespace Entities::RemoteData;
    // The base is given as MonoBehaviour: ARemoteConfigSwitch between them is abstract and is not
    // registered here.
    types.Register<RemoteConfigMultiStateSwitcher>("Entities.RemoteData.RemoteConfigMultiStateSwitcher")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<RemoteConfigToggleState>("Entities.RemoteData.RemoteConfigToggleState")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
