#pragma once

// A change of a pocket's value, and the same change to be animated from a place after a delay.

#include <cstdint>
#include <optional>
#include <type_traits>

#include "currency/model/ACurrencyDefinition.h"
#include "currency/model/CurrencyAmount.h"
#include "platform/math/Vector3.h"
#include "utils/arithmetic/Operator.h"

namespace Vesk::CurrencySystem
{

/// A change as amounts see it, whatever its number type.
class ICurrencyChange
{
public:
    virtual ~ICurrencyChange() = default;
    /// The delta as an amount of `definition` (without definition when its number type differs).
    virtual Engine::Ptr<ICurrencyAmount<>>
    GetAsCurrencyAmount(const Engine::Ptr<ABaseCurrencyDefinition>& definition) const = 0;
    /// The delta compared with zero: negative, 0 or positive.
    virtual int32_t GetCompareToZero() const = 0;
};

/// The delta of a change and the display value when it happened.
template <class T> struct CurrencyChange final : public ICurrencyChange
{
    CurrencyChange() = default;
    CurrencyChange(T changeDelta, T currentValue) : ChangeDelta(changeDelta), CurrentValue(currentValue) {}
    CurrencyChange(const CurrencyChange&) = default;
    CurrencyChange& operator=(const CurrencyChange&) = default;

    T ChangeDelta{};
    T CurrentValue{};

    /// The delta as an amount of `definition`.
    Engine::Ptr<ICurrencyAmount<T>>
    GetAsCurrencyAmountTyped(const Engine::Ptr<ACurrencyDefinition<T>>& definition) const
    {
        return CurrencyAmount<>::CreateNew<T>(definition, ChangeDelta);
    }
    Engine::Ptr<ICurrencyAmount<>>
    GetAsCurrencyAmount(const Engine::Ptr<ABaseCurrencyDefinition>& definition) const override
    {
        return CurrencyAmount<>::CreateNew<T>(std::dynamic_pointer_cast<ACurrencyDefinition<T>>(definition),
                                              ChangeDelta);
    }
    int32_t GetCompareToZero() const override
    {
        return Vesk::Utils::NumericUtils::Operator<>::CompareTo<T>(ChangeDelta,
                                                                   Vesk::Utils::NumericUtils::Operator<>::Zero<T>());
    }
};

/// A change to be shown moving from a world position (none: no start point) after a delay in seconds.
template <class T> struct CurrencyAnimatedChange final : public ICurrencyChange
{
    CurrencyAnimatedChange() = default;
    CurrencyAnimatedChange(CurrencyChange<T> change, std::optional<Engine::Vector3> fromPosition, float delay)
        : Change(change), FromPosition(fromPosition), Delay(delay)
    {
    }
    CurrencyAnimatedChange(const CurrencyAnimatedChange&) = default;
    CurrencyAnimatedChange& operator=(const CurrencyAnimatedChange&) = default;

    CurrencyChange<T> Change;
    std::optional<Engine::Vector3> FromPosition;
    float Delay = 0.0f;

    Engine::Ptr<ICurrencyAmount<>>
    GetAsCurrencyAmount(const Engine::Ptr<ABaseCurrencyDefinition>& definition) const override
    {
        return Change.GetAsCurrencyAmount(definition);
    }
    int32_t GetCompareToZero() const override { return Change.GetCompareToZero(); }
};

} // namespace Vesk::CurrencySystem
