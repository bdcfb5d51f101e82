/*
 * Reads the shared fields through the base class, then the one field that this kind adds.
 */
#include "utils/noise/RigidNoiseSettings.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::NoiseGen
{

void RigidNoiseSettings::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABaseNoiseSettings::ReadFields(fields, context);
    context.Read(fields, "WeightMultiplier", WeightMultiplier);
}

} // namespace Vesk::NoiseGen
