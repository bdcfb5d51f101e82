/*
 * Puts the card bundle types into the type registry, each under a fixed string name and with a
 * factory.
 */
#include "meta/cardbundles/CardBundlesTypes.h"

#include "meta/cardbundles/TieredBundles.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

// Asset JSON names these strings in "$type", as in "Cogfront.TieredBundle", so changing one stops
// the assets that carry it from finding their type.
void RegisterCardBundlesTypes(Engine::TypeRegistry& types)
{
    using namespace Vesk::Rewards::Generators;
    types.Register<RangeIndexBundleRecord>("Cogfront.RangeIndexBundleRecord").Base<ARangeIndexBundleRecord>().Factory();
    types.Register<TieredBundle>("Cogfront.TieredBundle")
        .Base<ARewardGenerator>()
        .Interface<IRangeIndexBundleDefinition>()
        .Factory();
    types.Register<TieredBundleDefinition>("Cogfront.TieredBundleDefinition")
        .Base<ARewardGenerator>()
        .Interface<IRangeIndexBundleDefinition>()
        .Factory();
    types.Register<TieredBundleRewardPreset>("Cogfront.TieredBundleRewardPreset")
        .Base<ARewardGeneratorPreset<>>()
        .Factory();
}

} // namespace Cogfront
