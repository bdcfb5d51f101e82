/*
 * Turns a gear's single authored price into run-coin amounts for buying and selling, and loads
 * that price with the merge target and the look. The selling price is derived on each call, so it
 * follows SetPrice.
 */
#include "gameplay/gears/ABaseGearDefinition.h"

#include "currency/model/CurrencyAmount.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "platform/assets/AssetLoadContext.h"
#include "presentation/visualpresets/VisualPresetBundle.h"

namespace Cogfront
{

Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt> ABaseGearDefinition::Price() const
{
    return Engine::MakeObject<Vesk::CurrencySystem::CurrencyAmountInt>(CurrencyGlobalData::RunCoins(), m_Price);
}

Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt> ABaseGearDefinition::SellPrice() const
{
    // Integer division drops the odd coin: a price of 5 sells for 2, and a price of 1 for 0.
    return Engine::MakeObject<Vesk::CurrencySystem::CurrencyAmountInt>(CurrencyGlobalData::RunCoins(), m_Price / 2);
}

void ABaseGearDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The base reads the unique id under which the definition is saved, so this call must stay.
    SavedDefinition::ReadFields(fields, context);
    context.ReadReference(fields, "_MergeIntoGearDefinition", m_MergeIntoGearDefinition);
    context.ReadNonNegative(fields, "_Price", m_Price);
    Vesk::VisualPresets::VisualPresetBundle::ReadBundle(fields, "_VisualPresetBundle", m_VisualPresetBundle, context);
}

} // namespace Cogfront
