#pragma once

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "rewards/generators/ARewardGenerator.h"
#include "rewards/generators/RollTableDefinition.h"

namespace Vesk::Rewards::Generators
{

/// The global list of every reward generator: turns saved identifiers back into generators (unknown ones into
/// invalidated roll tables). Reached as global data.
class RewardGeneratorDefinitionsTranslator final
    : public Saving::DefinitionTranslation::ADefinitionsTranslator<ARewardGenerator, RollTableDefinition,
                                                                   RewardGeneratorDefinitionsTranslator>
{
public:
    using DefinitionType = ARewardGenerator;
};

} // namespace Vesk::Rewards::Generators
