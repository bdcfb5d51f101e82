/*
 * Loads the settings of the layered noise filters from an asset's JSON fields, the base class's
 * fields first.
 */
#include "utils/noise/ABaseNoiseSettings.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::NoiseGen
{

void ABaseNoiseSettings::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ScriptableObject::ReadFields(fields, context);
    context.Read(fields, "Seed", Seed);
    context.Read(fields, "Strength", Strength);
    // A negative count is reported but kept: with -2 stored, the layer loops of ANoiseFilter run
    // zero times and sum to 0.
    if (context.Read(fields, "NumLayers", NumLayers) && NumLayers < 0)
        context.NonFatalError("NumLayers", "is negative; the noise has no layers");
    context.Read(fields, "BaseRoughness", BaseRoughness);
    context.Read(fields, "Roughness", Roughness);
    context.Read(fields, "Persistence", Persistence);
    context.Read(fields, "Center", Center);
    context.Read(fields, "MinValue", MinValue);
}

} // namespace Vesk::NoiseGen
