/*
 * Enters the counter and the display in the type registry under their full dotted names, both as
 * MonoBehaviour types with a factory, the display also as an IAssetFieldReader.
 */
#include "utils/fpsstats/FPSStatsTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/fpsstats/FPSCounter.h"
#include "utils/fpsstats/FPSDisplay.h"

namespace Vesk::External::FPS_Stats
{

void RegisterFPSStatsTypes(Engine::TypeRegistry& types)
{
    types.Register<FPSCounter>("Vesk.External.FPS_Stats.FPSCounter").Base<Engine::MonoBehaviour>().Factory();
    types.Register<FPSDisplay>("Vesk.External.FPS_Stats.FPSDisplay")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::External::FPS_Stats
