/*
 * Enters the two concrete observables in the type registry, each under its own name string, with
 * the asset field reader interface and a factory.
 */
#include "gameplay/utils/observables/ObservableTypes.h"

#include "gameplay/utils/observables/OFloat.h"
#include "gameplay/utils/observables/OInt.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterObservableTypes(Engine::TypeRegistry& types)
{
    types.Register<OInt>("Cogfront.OInt").Interface<Engine::IAssetFieldReader>().Factory();
    types.Register<OFloat>("Cogfront.OFloat").Interface<Engine::IAssetFieldReader>().Factory();
}

} // namespace Cogfront
