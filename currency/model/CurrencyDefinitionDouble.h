#pragma once

#include "currency/model/ACurrencyDefinition.h"
#include "currency/model/CurrencyPocketDouble.h"

namespace Vesk::CurrencySystem
{

/// A fractional currency.
class CurrencyDefinitionDouble : public ACurrencyDefinition<double>
{
};

} // namespace Vesk::CurrencySystem
