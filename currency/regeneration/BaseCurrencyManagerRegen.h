#pragma once

#include "currency/model/BaseCurrencyManager.h"

namespace Vesk::CurrencySystem
{

/// The currency manager of games with regenerating currencies; it adds nothing to the base.
class BaseCurrencyManagerRegen : public BaseCurrencyManager
{
};

} // namespace Vesk::CurrencySystem
