#pragma once

#include <memory>

#include "currency/model/ACurrencyDefinition.h"
#include "currency/model/ACurrencyPocket.h"

namespace Vesk::CurrencySystem
{

/// A currency paired with a start amount other than its own.
class ACurrencyDefinitionWithStartAmount
{
public:
    virtual ~ACurrencyDefinitionWithStartAmount() = default;
    /// The currency.
    virtual Engine::Ptr<ABaseCurrencyDefinition> BaseCurrencyDefinition() const = 0;
    /// A newly created pocket of the currency: sets it to the start amount.
    virtual void OnPocketCreated(const Engine::Ptr<ACurrencyPocket<>>& pocket) const = 0;
};

template <class T> class CurrencyDefinitionWithStartAmount : public ACurrencyDefinitionWithStartAmount
{
public:
    CurrencyDefinitionWithStartAmount() = default;
    CurrencyDefinitionWithStartAmount(Engine::Ptr<ACurrencyDefinition<T>> definition, T initialAmount)
        : CurrencyDefinition(std::move(definition)), InitialAmount(initialAmount)
    {
    }

    Engine::Ptr<ACurrencyDefinition<T>> CurrencyDefinition;
    T InitialAmount{};

    Engine::Ptr<ABaseCurrencyDefinition> BaseCurrencyDefinition() const override { return CurrencyDefinition; }
    /// Pockets of another number type are ignored.
    void OnPocketCreated(const Engine::Ptr<ACurrencyPocket<>>& pocket) const override
    {
        if (auto typed = std::dynamic_pointer_cast<ACurrencyPocket<T>>(pocket))
            typed->Set(InitialAmount);
    }
};

using CurrencyDefinitionWithStartAmountInt = CurrencyDefinitionWithStartAmount<int32_t>;
using CurrencyDefinitionWithStartAmountDouble = CurrencyDefinitionWithStartAmount<double>;

} // namespace Vesk::CurrencySystem
