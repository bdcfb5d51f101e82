#pragma once

#include <utility>

#include "currency/model/ACurrencyDefinition.h"
#include "currency/model/CurrencyPocketDoubleSO.h"
#include "currency/model/ProtectedCurrencyPocket.h"
#include "data/protected/SDouble.h"

namespace Vesk::CurrencySystem
{

/// The pocket of a fractional currency; the real value is kept protected, in memory and in its record. It overrides
/// none of the change operations: a wallet applies the changes of a pocket of exactly this class without the entry.
class CurrencyPocketDouble
    : public ProtectedCurrencyPocket<double, DataStructures::Protected::SDouble, CurrencyPocketDoubleSO>
{
public:
    CurrencyPocketDouble(Engine::Ptr<ACurrencyDefinition<double>> definition,
                         Engine::Ptr<CurrencyPocketDoubleSO> pocketSO, SaveObjectRef saveObject)
        : ProtectedCurrencyPocket(std::move(definition), std::move(pocketSO), std::move(saveObject))
    {
    }

    /// The record, typed.
    const Engine::Ptr<CurrencyPocketDoubleSO>& PocketDoubleSO() const { return _pocketSO; }
};

} // namespace Vesk::CurrencySystem
