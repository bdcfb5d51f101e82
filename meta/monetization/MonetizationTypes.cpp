/*
 * Ties the C++ classes of the advert policy to dotted type names, each with a factory so that it
 * can be made from its name. Authored data picks a class by that name, as a "$type" entry does for
 * a placement's condition. The bases and interfaces listed are what the registry is told, and they
 * need not be the direct C++ bases.
 */
#include "meta/monetization/MonetizationTypes.h"

#include "data/serialization/JsonContractAttribute.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/variables/AVariable.h"
#include "meta/monetization/AdPlacementsConfigData.h"
#include "meta/monetization/AdsManager.h"
#include "meta/monetization/HasRemoveAdsRequirement.h"
#include "meta/monetization/MonetizationConditions.h"
#include "meta/monetization/MonetizationConfigData.h"
#include "meta/monetization/MonetizationManager.h"
#include "meta/monetization/MonetizationSO.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMonetizationTypes(Engine::TypeRegistry& types)
{
    using namespace Entities::Monetization;
    // Joined with a class name this gives, for instance,
    // "Cogfront.Entities.Monetization.AdsManager". The names are plain strings, so renaming a C++
    // class leaves them alone, while editing a string breaks data that refers to it.
    const std::string prefix = "Cogfront.Entities.Monetization.";
    types.Register<AdPlacementsConfigData>(prefix + "AdPlacementsConfigData")
        .Base<Engine::ScriptableObject>()
        .Factory();
    types.Register<AdsManager>(prefix + "AdsManager").Base<Vesk::Adverts::MultiSourceAdsManager>().Factory();
    types.Register<HasRemoveAdsRequirement>(prefix + "HasRemoveAdsRequirement")
        .Base<Vesk::Unlockables::ABoolRequirement>()
        .Factory();
    types.Register<MonetizationConfigData>(prefix + "MonetizationConfigData")
        .Base<Engine::ScriptableObject>()
        .Factory();
    types.Register<MonetizationDataVariable>(prefix + "MonetizationDataVariable")
        .Base<Vesk::DataStructures::Variables::AVariable<>>()
        .Interface<Vesk::Saving::DataContainers::IPersistentDataContainer>()
        .Factory();
    // The direct C++ base is AService<MonetizationManager>, but the base registered is
    // MonoBehaviour. The field reader interface is listed because the manager takes its references
    // through ReadFields.
    types.Register<MonetizationManager>(prefix + "MonetizationManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<NumberOfSessionsCondition>(prefix + "NumberOfSessionsCondition")
        .Base<Vesk::Conditions::ALongCondition>()
        .Factory();
    types.Register<ReachedRetentionCondition>(prefix + "ReachedRetentionCondition")
        .Base<Vesk::Conditions::AIntCondition>()
        .Factory();
    types.Register<SecondsFromMatchStartCondition>(prefix + "SecondsFromMatchStartCondition")
        .Base<Vesk::Conditions::ALongCondition>()
        .Factory();
    types.Register<SecondsFromSessionStartCondition>(prefix + "SecondsFromSessionStartCondition")
        .Base<Vesk::Conditions::ALongCondition>()
        .Factory();
    types.Register<TotalPlaytimeStartCondition>(prefix + "TotalPlaytimeStartCondition")
        .Base<Vesk::Conditions::ALongCondition>()
        .Factory();
    // This is the value held by MonetizationDataVariable, and the one registration here that
    // carries a JSON contract.
    types.Register<MonetizationSO>(prefix + "MonetizationSO")
        .Factory()
        .Attribute(Vesk::Serialization::JsonContractAttribute::Of<MonetizationSO>());
}

} // namespace Cogfront
