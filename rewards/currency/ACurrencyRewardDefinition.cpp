/*
 * Loads the currency reference of a reward definition and clears it again when a subclass reports
 * that its number type does not fit.
 */
#include "rewards/currency/ACurrencyRewardDefinition.h"

#include <string>

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Rewards::CurrencyRewards
{

void ACurrencyRewardDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARandomRewardDefinition::ReadFields(fields, context);
    context.ReadReference(fields, "_currencyDefinition", _currencyDefinition);
}

void ACurrencyRewardDefinition::RequireCurrencyNumberType(Engine::AssetLoadContext& context, bool matches,
                                                          std::string_view numberType)
{
    // A missing currency also arrives with matches false, since a cast of null gives null, and it
    // leaves here without this error.
    if (matches || !_currencyDefinition)
        return;
    context.Error("_currencyDefinition", "names the currency '" + _currencyDefinition->UniqueID() +
                                             "', which is not a currency of " + std::string(numberType) + " amounts");
    // Cleared last, because the message above still reads the currency's ID.
    _currencyDefinition = nullptr;
}

} // namespace Vesk::Rewards::CurrencyRewards
