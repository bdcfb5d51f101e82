#pragma once

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "gameplay/worlds/WorldDefinition.h"

namespace Cogfront
{

/// The global list of every world definition, translating them to and from saved identifiers. Reached as global
/// data.
class WorldDefinitionsTranslator final
    : public Vesk::Saving::DefinitionTranslation::ADefinitionsTranslator<WorldDefinition, WorldDefinitionsTranslator>
{
public:
    using DefinitionType = WorldDefinition;
};

} // namespace Cogfront
