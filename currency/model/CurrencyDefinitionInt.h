#pragma once

#include "currency/model/ACurrencyDefinition.h"
#include "currency/model/CurrencyPocketInt.h"

namespace Vesk::CurrencySystem
{

/// A whole-number currency.
class CurrencyDefinitionInt : public ACurrencyDefinition<int32_t>
{
};

} // namespace Vesk::CurrencySystem
