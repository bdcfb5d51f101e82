/*
 * Enters two backend component types in the type registry under fixed full names, each with its
 * base class and a factory, and the manager also with the two interfaces it offers.
 */
#include "backend/common/GameServicesCommonTypes.h"

#include "backend/common/GSErrorWindow.h"
#include "backend/common/GameServicesManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::GameServices
{

void RegisterGameServicesCommonTypes(Engine::TypeRegistry& types)
{
    types.Register<GameServicesManager>("Vesk.GameServices.GameServicesManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<GSErrorWindow>("Vesk.GameServices.GSErrorWindow").Base<Vesk::View::BaseWindowController>().Factory();
}

} // namespace Vesk::GameServices
