#pragma once

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "gameplay/chests/ChestDefinition.h"

namespace Cogfront
{

/// The global list of every chest: turns saved identifiers back into chests. Reached as global data.
class ChestDefinitionsTranslator final
    : public Vesk::Saving::DefinitionTranslation::ADefinitionsTranslator<ChestDefinition, ChestDefinitionsTranslator>
{
public:
    using DefinitionType = ChestDefinition;
};

} // namespace Cogfront
