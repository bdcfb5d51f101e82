/*
 * Describes the reward types to a type registry: each entry ties a C++ type to a name string, its
 * base and interfaces, and, where one is given, a factory. Interfaces come first, then
 * definitions, instances, claimers and filters, so every reward type is registered before another
 * entry names it as a base or interface. Keep that order when adding a type. The declared links
 * matter beyond this function: the filtered extraction in RewardUtils asks the global registry
 * whether one reward type is assignable to another.
 */
#include "rewards/core/RewardCoreTypes.h"

#include <string>

#include "data/serialization/JsonContractAttribute.h"
#include "platform/reflection/TypeBuilder.h"
#include "rewards/core/AClaimResultContextPart.h"
#include "rewards/core/ARewardClaimer.h"
#include "rewards/core/ClaimResultContext.h"
#include "rewards/core/ClaimedRewardContainer.h"
#include "rewards/core/EmptyRewardInstance.h"
#include "rewards/core/IFilteredRewardGenerator.h"
#include "rewards/core/IRewardInstanceHolder.h"
#include "rewards/core/MultiRewardClaimer.h"
#include "rewards/core/MultiRewardDefinitionWithGuarantee.h"
#include "rewards/core/MultiRewardFilter.h"
#include "rewards/core/MultiRewardInstance.h"
#include "rewards/core/RewardFilterDefinitionHolder.h"
#include "rewards/core/VisualSourcePosition.h"

namespace Vesk::Rewards
{

void RegisterRewardCoreTypes(Engine::TypeRegistry& types)
{
    using namespace Interface;
    // Names are joined from plain strings, so renaming a C++ class leaves its registered name
    // unchanged. For example, this prefix plus "IRewardDefinition" gives
    // "Vesk.Rewards.Interface.IRewardDefinition".
    const std::string interfaces = "Vesk.Rewards.Interface.";
    const std::string prefix = "Vesk.Rewards.";

    types.Register<IRewardDefinition>(interfaces + "IRewardDefinition").AsInterface();
    types.Register<IRandomRewardDefinition>(interfaces + "IRandomRewardDefinition")
        .AsInterface()
        .Interface<IRewardDefinition>();
    types.Register<IRewardInstance>(interfaces + "IRewardInstance").AsInterface();
    types.Register<IMultiRewardInstance>(interfaces + "IMultiRewardInstance")
        .AsInterface()
        .Interface<IRewardInstance>();
    types.Register<IRewardInstanceHolder>(interfaces + "IRewardInstanceHolder")
        .AsInterface()
        .Interface<IRewardInstance>();
    // Unlike the multi and holder interfaces above, the empty and hidden markers get no link to
    // IRewardInstance. EmptyRewardInstance gets that link through its base ARewardInstance.
    types.Register<IEmptyRewardInstance>(interfaces + "IEmptyRewardInstance").AsInterface();
    types.Register<IHiddenRewardInstance>(interfaces + "IHiddenRewardInstance").AsInterface();
    types.Register<IRewardClaimer>(interfaces + "IRewardClaimer").AsInterface();
    types.Register<Comparing::IRewardComparable>("Vesk.Rewards.Comparing.IRewardComparable").AsInterface();

    // Abstract entries have no factory; they are listed so that concrete types can name them as a
    // base. MultiRewardDefinition, for one, reaches IRewardDefinition through four abstract
    // levels.
    types.Register<ARewardDefinition>(prefix + "ARewardDefinition")
        .Interface<IRewardDefinition>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<ARandomRewardDefinition>(prefix + "ARandomRewardDefinition")
        .Base<ARewardDefinition>()
        .Interface<IRandomRewardDefinition>()
        .Abstract();
    types.Register<ABaseRandomAmountRewardDefinition>(prefix + "ABaseRandomAmountRewardDefinition")
        .Base<ARandomRewardDefinition>()
        .Abstract();
    types.Register<ARandomAmountRewardDefinition>(prefix + "ARandomAmountRewardDefinition")
        .Base<ABaseRandomAmountRewardDefinition>()
        .Abstract();
    types.Register<MultiRewardDefinition>(prefix + "MultiRewardDefinition")
        .Base<ARandomAmountRewardDefinition>()
        .Factory();
    // This type needs constructor arguments, hence the explicit factory. The list is made inside
    // the lambda, so each object starts with an empty list of its own instead of sharing one.
    types.Register<MultiRewardDefinitionWithGuarantee>(prefix + "MultiRewardDefinitionWithGuarantee")
        .Base<MultiRewardDefinition>()
        .Factory([] {
            return Engine::MakeObject<MultiRewardDefinitionWithGuarantee>(nullptr,
                                                                          std::make_shared<RewardDefinitionList>());
        });

    types.Register<ARewardInstance>(prefix + "ARewardInstance").Interface<IRewardInstance>().Abstract();
    // The two concrete instance types, this one and EmptyRewardInstance, carry a JSON contract as
    // well as a factory.
    types.Register<MultiRewardInstance>(prefix + "MultiRewardInstance")
        .Base<ARewardInstance>()
        .Interface<IMultiRewardInstance>()
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<MultiRewardInstance>());
    types.Register<EmptyRewardInstance>(prefix + "EmptyRewardInstance")
        .Base<ARewardInstance>()
        .Interface<IEmptyRewardInstance>()
        .Interface<IHiddenRewardInstance>()
        .Interface<Comparing::IRewardComparable>()
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<EmptyRewardInstance>());
    // Registered by name alone: no base, interface or factory is declared for it.
    types.Register<ClaimedRewardContainer>(prefix + "ClaimedRewardContainer");

    // The claimer base is a template, and its default specialization stands under the plain name.
    // MultiRewardClaimer must name that same specialization as its base for the link to match.
    types.Register<ARewardClaimer<>>(prefix + "ARewardClaimer").Interface<IRewardClaimer>().Abstract();
    types.Register<MultiRewardClaimer>(prefix + "MultiRewardClaimer").Base<ARewardClaimer<>>().Factory();
    types.Register<ClaimResultContext>(prefix + "ClaimResultContext").Factory();
    types.Register<AClaimResultContextPart>(prefix + "AClaimResultContextPart").Abstract();
    types.Register<VisualSourcePosition>(prefix + "VisualSourcePosition").AsValueType();

    const std::string filters = "Vesk.Rewards.Filters.";
    types.Register<Filters::IRewardFilter>(filters + "IRewardFilter").AsInterface();
    types.Register<Filters::MultiRewardFilter>(filters + "MultiRewardFilter")
        .Interface<Filters::IRewardFilter>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // This filter is an asset of its own, so its base is ScriptableObject; the other two filters
    // declare IAssetFieldReader directly.
    types.Register<Filters::RewardFilterDefinition>(filters + "RewardFilterDefinition")
        .Base<Engine::ScriptableObject>()
        .Interface<Filters::IRewardFilter>()
        .Factory();
    types.Register<Filters::RewardFilterDefinitionHolder>(filters + "RewardFilterDefinitionHolder")
        .Interface<Filters::IRewardFilter>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<IFilteredRewardGenerator>(prefix + "IFilteredRewardGenerator").AsInterface();
}

} // namespace Vesk::Rewards
