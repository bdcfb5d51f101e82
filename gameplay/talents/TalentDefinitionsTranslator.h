#pragma once

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "gameplay/talents/TalentDefinition.h"

namespace Cogfront
{

/// The global list of every talent, translating them to and from saved identifiers. Reached as global data.
class TalentDefinitionsTranslator final
    : public Vesk::Saving::DefinitionTranslation::ADefinitionsTranslator<TalentDefinition, TalentDefinitionsTranslator>
{
public:
    using DefinitionType = TalentDefinition;
};

} // namespace Cogfront
