#pragma once

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "gameplay/shop/GearChanceTablePreset.h"

namespace Cogfront
{

/// The global list of every gear chance table: turns saved identifiers back into tables. Reached as global data.
class GearChanceTablePresetTranslator final
    : public Vesk::Saving::DefinitionTranslation::ADefinitionsTranslator<GearChanceTablePreset,
                                                                         GearChanceTablePresetTranslator>
{
public:
    using DefinitionType = GearChanceTablePreset;
};

} // namespace Cogfront
