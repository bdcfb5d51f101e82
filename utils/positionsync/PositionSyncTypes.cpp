/*
 * Records SyncObjectPosition in the type registry under its qualified name, with MonoBehaviour as
 * base and a factory.
 */
#include "utils/positionsync/PositionSyncTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/positionsync/SyncObjectPosition.h"

namespace Vesk::Utils
{

void RegisterPositionSyncTypes(Engine::TypeRegistry& types)
{
    types.Register<SyncObjectPosition>("Vesk.Utils.SyncObjectPosition").Base<Engine::MonoBehaviour>().Factory();
}

} // namespace Vesk::Utils
