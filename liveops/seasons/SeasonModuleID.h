#pragma once

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "data/definitiontranslation/SavedDefinition.h"

namespace Vesk::Seasonality
{

/// Names one feature across seasons: its save ID keys the module's saved data in a season, its unique ID names the
/// module.
class SeasonModuleID final : public Saving::DefinitionTranslation::SavedDefinition
{
};

/// The list of every module identifier; writes a reference to one as its save ID.
class SeasonModuleIDTranslator final
    : public Saving::DefinitionTranslation::ADefinitionsTranslator<SeasonModuleID, SeasonModuleIDTranslator>
{
public:
    using DefinitionType = SeasonModuleID;
};

} // namespace Vesk::Seasonality
