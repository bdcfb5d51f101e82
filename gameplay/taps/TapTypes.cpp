/*
 * Ties the type name that asset files give in "$type" to TapParticleController, with its base, its
 * field-reading interface and a factory.
 */
#include "gameplay/taps/TapTypes.h"

#include "gameplay/taps/TapParticleController.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"

namespace Cogfront
{

void RegisterTapTypes(Engine::TypeRegistry& types)
{
    types.Register<TapParticleController>("Cogfront.TapParticleController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
