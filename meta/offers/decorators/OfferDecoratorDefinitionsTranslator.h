#pragma once

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "meta/offers/decorators/OfferDecoratorDefinition.h"

namespace Cogfront
{

/// Translates saved decorator identifiers; one that names no authored decorator becomes an invalidated
/// OfferDecoratorDefinition of that identifier.
class OfferDecoratorDefinitionsTranslator final
    : public Vesk::Saving::DefinitionTranslation::ADefinitionsTranslator<
          AOfferDecoratorDefinition, OfferDecoratorDefinition, OfferDecoratorDefinitionsTranslator>
{
};

} // namespace Cogfront
