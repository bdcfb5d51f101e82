/*
 * Makes the small gameplay parts known to the type registry, each with a name, a base type and a
 * factory. Asset data picks a class by that name in its "$type" field, so a changed name no longer
 * matches content that uses the old one. A class missing from this list cannot be created by name
 * through these registrations.
 */
#include "gameplay/smallparts/SmallPartTypes.h"

#include "core/definitions/EnhancedScriptableObject.h"
#include "gameplay/smallparts/HasEnoughCurrencyRequirement.h"
#include "gameplay/smallparts/LevelPricingDefinition.h"
#include "gameplay/smallparts/ManualToggleRequirement.h"
#include "gameplay/smallparts/ShopSectionBoolCondition.h"
#include "gameplay/smallparts/StarDisplay.h"
#include "gameplay/smallparts/TestCrashController.h"
#include "platform/reflection/TypeBuilder.h"
#include "progression/unlockables/ARequirement.h"

namespace Cogfront
{

void RegisterSmallPartTypes(Engine::TypeRegistry& types)
{
    types.Register<HasEnoughCurrencyRequirement>("Cogfront.HasEnoughCurrencyRequirement")
        .Base<Vesk::Unlockables::ARequirement>()
        .Factory();
    // The base given here is ARequirement, although the class derives from it through
    // ABoolRequirement.
    types.Register<ManualToggleRequirement>("Cogfront.ManualToggleRequirement")
        .Base<Vesk::Unlockables::ARequirement>()
        .Factory();
    types.Register<ShopSectionBoolCondition>("Cogfront.ShopSectionBoolCondition")
        .Base<Vesk::Conditions::ABoolCondition>()
        .Factory();
    types.Register<StarDisplay>("Cogfront.StarDisplay").Base<Engine::MonoBehaviour>().Factory();
    // StarLevelDisplay takes ReadFields from IAssetFieldReader and not from MonoBehaviour, so the
    // interface is registered as well.
    types.Register<StarLevelDisplay>("Cogfront.StarLevelDisplay")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<LevelPricingDefinition>("Cogfront.LevelPricingDefinition")
        .Base<Vesk::Core::Data::EnhancedScriptableObject>()
        .Factory();
    types.Register<TestCrashController>("Cogfront.TestCrashController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
