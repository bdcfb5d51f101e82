#pragma once

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "meta/rewardwrappers/RewardWrapperVisualDefinition.h"

namespace Cogfront
{

/// Turns saved wrapper identifiers back into wrapper definitions; one that names none becomes an invalidated
/// definition of that identifier. Reached as global data.
class RewardWrapperVisualDefinitionsTranslator final
    : public Vesk::Saving::DefinitionTranslation::ADefinitionsTranslator<RewardWrapperVisualDefinition,
                                                                         RewardWrapperVisualDefinitionsTranslator>
{
public:
    using DefinitionType = RewardWrapperVisualDefinition;
};

} // namespace Cogfront
