#pragma once

#include <string>

#include "currency/model/CurrencySkin.h"
#include "platform/object/Object.h"

namespace CurrencyTesting
{

/// A currency definition of kind D made in code: saved and named as `id`, starting at `initial`, with a skin.
template <class D> Engine::Ptr<D> MakeCurrency(const std::string& id, typename D::ValueType initial = {})
{
    auto currency = Engine::MakeObject<D>();
    currency->SetSaveID(id);
    currency->SetName(id);
    currency->SetInitialAmount(initial);
    currency->SetCurrencySkin(Engine::MakeObject<Vesk::CurrencySystem::CurrencySkin>());
    return currency;
}

} // namespace CurrencyTesting
