#pragma once

#include <deque>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Vesk::CurrencySystem
{
class ABaseCurrencyDefinition;
} // namespace Vesk::CurrencySystem

namespace Cogfront
{

class AShopOpenContext;

/// Where the shop opens for one currency.
struct CurrencyShopLink
{
    Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition> m_CurrencyDefinition;
    Engine::Ptr<AShopOpenContext> m_ShopOpenContext;
};

/// Tells screens that want more of a currency how to open the shop for it.
class CurrencyShopContextTranslator final : public Engine::ScriptableObject
{
public:
    /// The context of the first link of exactly that currency; none without one.
    Engine::Ptr<AShopOpenContext>
    GetShopOpenContext(const Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition) const;

    /// Reads "_CurrencyShopLinks" ({"_CurrencyDefinition": a reference, "_ShopOpenContext": by "$type"}), each link in
    /// its place, so a currency that fails to load later empties its own link; a list that is not an array is
    /// reported and the links kept.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// A deque: the links keep their places while the references read into them resolve.
    std::deque<CurrencyShopLink> m_CurrencyShopLinks;
};

} // namespace Cogfront
