#pragma once

#include <string>
#include <utility>

#include "currency/model/ABaseCurrencyDefinition.h"
#include "platform/object/Object.h"

namespace Vesk::Adverts::OfferWallUtils
{

/// Which game currency one offer-wall currency ID stands for.
struct CurrencyIDToDefinition
{
    CurrencyIDToDefinition() = default;
    CurrencyIDToDefinition(std::string id, Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> currencyDefinition)
        : m_ID(std::move(id)), m_CurrencyDefinition(std::move(currencyDefinition))
    {
    }

    /// The wall's own name of the currency ("_ID").
    const std::string& ID() const { return m_ID; }
    /// The game currency ("_CurrencyDefinition").
    const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& CurrencyDefinition() const
    {
        return m_CurrencyDefinition;
    }

    std::string m_ID;
    Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> m_CurrencyDefinition;
};

} // namespace Vesk::Adverts::OfferWallUtils
