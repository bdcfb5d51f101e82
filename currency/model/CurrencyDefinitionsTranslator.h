#pragma once

#include "currency/model/ABaseCurrencyDefinition.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "data/definitiontranslation/ADefinitionsTranslator.h"

namespace Vesk::CurrencySystem
{

/// The global list of every currency of the game: turns saved identifiers back into currencies (unknown ones into
/// invalidated whole-number placeholders). Reached as global data.
class CurrencyDefinitionsTranslator final
    : public Saving::DefinitionTranslation::ADefinitionsTranslator<ABaseCurrencyDefinition, CurrencyDefinitionInt,
                                                                   CurrencyDefinitionsTranslator>
{
public:
    using DefinitionType = ABaseCurrencyDefinition;
};

} // namespace Vesk::CurrencySystem
