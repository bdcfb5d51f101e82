/*
 * Maps a currency to the context the shop opens with, by a linear search over links read from
 * asset data. Loading fills the deque, and a lookup returns the stored context, or null when
 * nothing matches.
 */
#include "meta/shop/CurrencyShopContextTranslator.h"

#include "currency/model/ABaseCurrencyDefinition.h"
#include "meta/shop/ShopViews.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

Engine::Ptr<AShopOpenContext> CurrencyShopContextTranslator::GetShopOpenContext(
    const Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition) const
{
    // A link whose currency is empty would otherwise equal a null argument and hand out its
    // context.
    if (!currencyDefinition)
        return nullptr;
    for (const auto& link : m_CurrencyShopLinks)
        if (link.m_CurrencyDefinition == currencyDefinition)
            return link.m_ShopOpenContext;
    return nullptr;
}

void CurrencyShopContextTranslator::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Cleared only when a new array is there to replace the links; otherwise a second read would
    // append to the first.
    if (fields.is_object())
        if (const auto listed = fields.find("_CurrencyShopLinks"); listed != fields.end() && listed->is_array())
            m_CurrencyShopLinks.clear();
    context.ReadArray(fields, "_CurrencyShopLinks", [this, &context](const Engine::Json& element, int) {
        CurrencyShopLink& link = m_CurrencyShopLinks.emplace_back();
        context.ReadReference(element, "_CurrencyDefinition", link.m_CurrencyDefinition);
        context.ReadPolymorphic(element, "_ShopOpenContext", link.m_ShopOpenContext);
    });
}

} // namespace Cogfront
