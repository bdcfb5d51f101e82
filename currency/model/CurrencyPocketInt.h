#pragma once

#include <utility>

#include "currency/model/ACurrencyDefinition.h"
#include "currency/model/CurrencyPocketIntSO.h"
#include "currency/model/ProtectedCurrencyPocket.h"
#include "data/protected/SInt.h"

namespace Vesk::CurrencySystem
{

/// The pocket of a whole-number currency; the real value is kept protected, in memory and in its record. It overrides
/// none of the change operations: a wallet applies the changes of a pocket of exactly this class without the entry.
class CurrencyPocketInt : public ProtectedCurrencyPocket<int32_t, DataStructures::Protected::SInt, CurrencyPocketIntSO>
{
public:
    CurrencyPocketInt(Engine::Ptr<ACurrencyDefinition<int32_t>> definition, Engine::Ptr<CurrencyPocketIntSO> pocketSO,
                      SaveObjectRef saveObject)
        : ProtectedCurrencyPocket(std::move(definition), std::move(pocketSO), std::move(saveObject))
    {
    }

    /// The record, typed.
    const Engine::Ptr<CurrencyPocketIntSO>& PocketIntSO() const { return _pocketSO; }
};

} // namespace Vesk::CurrencySystem
