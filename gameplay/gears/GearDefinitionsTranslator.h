#pragma once

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "gameplay/gears/GearDefinitions.h"

namespace Cogfront
{

/// The global list of every gear definition, translating them to and from saved identifiers; an identifier no
/// definition has becomes an invalidated action gear definition. Reached as global data.
class GearDefinitionsTranslator final
    : public Vesk::Saving::DefinitionTranslation::ADefinitionsTranslator<ABaseGearDefinition, ActionGearDefinition,
                                                                         GearDefinitionsTranslator>
{
public:
    using DefinitionType = ABaseGearDefinition;
};

} // namespace Cogfront
