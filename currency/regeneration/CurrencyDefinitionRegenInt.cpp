/*
 * Turns a currency's daily refill rate into the length of one step and builds the pockets that
 * refill by it. The step is computed from the values in force, which ReadFields and the start of
 * play copy from the authored ones; run-time changes last until the next such copy. Pockets come
 * from a saved record of the matching type or from a new one.
 */
#include "currency/regeneration/CurrencyDefinitionRegenInt.h"

#include <cmath>
#include <string>

#include "currency/regeneration/CurrencyPocketRegenInt.h"
#include "currency/regeneration/CurrencyPocketRegenIntSO.h"

namespace Vesk::CurrencySystem
{

double CurrencyDefinitionRegenInt::RegenIntervalSeconds() const
{
    if (_currentRegenPerDay == 0)
        return 0.0;
    // An increment of 1 at 48 per day gives 1800 s. The increment becomes a double before the
    // product, which would overflow 32 bits from 24856 upwards.
    return static_cast<double>(_currentRegenIncrement) * 86400.0 / static_cast<double>(_currentRegenPerDay);
}

Engine::TimeSpan CurrencyDefinitionRegenInt::RegenInterval() const
{
    const double seconds = RegenIntervalSeconds();
    if (!(seconds > 0.0))
        return Engine::TimeSpans::Zero;
    // A step longer than the span range (a huge increment over a small daily rate) is the longest span.
    const double longest = Engine::TimeSpans::TotalSeconds(Engine::TimeSpans::MaxValue) - 1.0;
    // The second taken off the limit keeps rounding in the double from handing FromSeconds a value
    // just past the range.
    if (seconds >= longest)
        return Engine::TimeSpans::MaxValue;
    // At 200,000,000 per day and an increment of 1 the step is 0.432 ms, which rounds to zero and
    // becomes one tick.
    const Engine::TimeSpan interval = Engine::TimeSpans::FromSeconds(seconds);
    // Rounded to whole milliseconds, a step under half of one would last no time at all.
    return interval > Engine::TimeSpans::Zero ? interval : Engine::TimeSpans::FromTicks(1);
}

bool CurrencyDefinitionRegenInt::CanRegenerate() const
{
    // The signs are tested separately because two negatives give a positive interval: -5 at -10
    // per day makes 43200 s.
    return _currentRegenPerDay > 0 && _currentRegenIncrement > 0 && RegenInterval() > Engine::TimeSpans::Zero;
}

void CurrencyDefinitionRegenInt::ResetBaseValues()
{
    _currentRegenMax = m_RegenMax;
    _currentRegenPerDay = m_RegenPerDay;
    _currentRegenIncrement = m_RegenIncrement;
}

void CurrencyDefinitionRegenInt::PlayModeStarted()
{
    CurrencyDefinitionInt::PlayModeStarted();
    ResetBaseValues();
}

bool CurrencyDefinitionRegenInt::CanInitializeFrom(const ACurrencyPocketSO* pocketSO) const
{
    // Compares the exact run-time type, so a record derived from this one is refused too. Null is
    // ruled out first, as typeid would throw on it.
    return pocketSO != nullptr && typeid(*pocketSO) == typeid(CurrencyPocketRegenIntSO);
}

Engine::Ptr<ACurrencyPocket<>>
CurrencyDefinitionRegenInt::InitCurrencyPocket(const Engine::Ptr<ACurrencyPocketSO>& pocketSO,
                                               const SaveObjectRef& saveObject)
{
    if (!CanInitializeFrom(pocketSO.get()))
        return nullptr;
    return CurrencyPocketRegenInt::Create(SharedAs<CurrencyDefinitionRegenInt>(),
                                          std::static_pointer_cast<CurrencyPocketRegenIntSO>(pocketSO), saveObject);
}

Engine::Ptr<ACurrencyPocket<>> CurrencyDefinitionRegenInt::CreateNewCurrencyPocket(const SaveObjectRef& saveObject)
{
    return CreateNewCurrencyPocket(saveObject, InitialAmount());
}

Engine::Ptr<ACurrencyPocket<>> CurrencyDefinitionRegenInt::CreateNewCurrencyPocket(const SaveObjectRef& saveObject,
                                                                                   int32_t startAmount)
{
    auto record = Engine::MakeObject<CurrencyPocketRegenIntSO>(UniqueID(), DataStructures::Protected::SInt(startAmount),
                                                               DataStructures::Protected::SInt(startAmount));
    return CurrencyPocketRegenInt::Create(SharedAs<CurrencyDefinitionRegenInt>(), std::move(record), saveObject);
}

void CurrencyDefinitionRegenInt::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The base goes first, since the check below needs the initial amount it reads.
    CurrencyDefinitionInt::ReadFields(fields, context);
    context.ReadNonNegative(fields, "_RegenMax", m_RegenMax);
    context.ReadNonNegative(fields, "_RegenPerDay", m_RegenPerDay);
    context.ReadNonNegative(fields, "_RegenIncrement", m_RegenIncrement);
    // Above the cap is a state play allows (rewards can bring it there); the currency then refills once spent below.
    if (!context.HasErrors() && m_InitialAmount > m_RegenMax)
        context.Warning("_InitialAmount", "is " + std::to_string(m_InitialAmount) + ", above the cap '_RegenMax' " +
                                              std::to_string(m_RegenMax) +
                                              "; kept: the currency starts above its cap and refills only below it");
    // Without this copy the values in force would stay at their old numbers until play starts.
    ResetBaseValues();
}

} // namespace Vesk::CurrencySystem
