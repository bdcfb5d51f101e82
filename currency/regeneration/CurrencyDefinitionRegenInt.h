#pragma once

#include <cstdint>
#include <string>

#include "currency/model/CurrencyDefinitionInt.h"
#include "platform/time/TimeSpan.h"

namespace Vesk::CurrencySystem
{

/// A whole-number currency that refills by itself over time up to a cap (energy, lives). The values in force start
/// as the authored ones and can be changed at run time (boosts, upgrades) without touching them.
class CurrencyDefinitionRegenInt : public CurrencyDefinitionInt
{
public:
    /// The cap up to which the currency refills.
    int32_t RegenMax() const { return _currentRegenMax; }
    void SetRegenMax(int32_t value) { _currentRegenMax = value; }
    /// Units refilled per 24 hours.
    int32_t RegenPerDay() const { return _currentRegenPerDay; }
    void SetRegenPerDay(int32_t value) { _currentRegenPerDay = value; }
    /// Units added per refill step.
    int32_t RegenIncrement() const { return _currentRegenIncrement; }
    void SetRegenIncrement(int32_t value) { _currentRegenIncrement = value; }

    /// The authored values (authored as "_RegenMax", "_RegenPerDay", "_RegenIncrement").
    int32_t BaseRegenMax() const { return m_RegenMax; }
    void SetBaseRegenMax(int32_t value) { m_RegenMax = value; }
    int32_t BaseRegenPerDay() const { return m_RegenPerDay; }
    void SetBaseRegenPerDay(int32_t value) { m_RegenPerDay = value; }
    int32_t BaseRegenIncrement() const { return m_RegenIncrement; }
    void SetBaseRegenIncrement(int32_t value) { m_RegenIncrement = value; }

    /// The length of one refill step: increment × 86400 / per day in seconds; 0 when per day is 0. Zero or below
    /// means the currency does not refill.
    double RegenIntervalSeconds() const;
    /// The same as a span, at most the longest span; zero for a step that is not positive.
    Engine::TimeSpan RegenInterval() const;
    /// True while both the daily rate and the increment are above 0 (a negative increment would drain).
    bool CanRegenerate() const;
    /// "CurrencyRegen_" + UniqueID: the timer that counts the steps.
    std::string RegenTimerID() const { return "CurrencyRegen_" + UniqueID(); }

    /// The values in force go back to the authored ones.
    void ResetBaseValues();

    /// Only a regenerating pocket's record.
    bool CanInitializeFrom(const ACurrencyPocketSO* pocketSO) const override;
    Engine::Ptr<ACurrencyPocket<>> InitCurrencyPocket(const Engine::Ptr<ACurrencyPocketSO>& pocketSO,
                                                      const SaveObjectRef& saveObject) override;
    /// A pocket with a new record holding InitialAmount, also as its initial deposit.
    Engine::Ptr<ACurrencyPocket<>> CreateNewCurrencyPocket(const SaveObjectRef& saveObject) override;
    /// A pocket with a new record holding startAmount, also as its initial deposit.
    Engine::Ptr<ACurrencyPocket<>> CreateNewCurrencyPocket(const SaveObjectRef& saveObject, int32_t startAmount);

    /// Reads the base's fields and the three authored values, which the values in force then take. A negative value
    /// fails the asset; an initial amount above the cap is kept with a warning.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Play starts with the authored values in force.
    void PlayModeStarted() override;

    int32_t m_RegenMax = 0;
    int32_t m_RegenPerDay = 0;
    int32_t m_RegenIncrement = 1;

private:
    int32_t _currentRegenMax = 0;
    int32_t _currentRegenPerDay = 0;
    int32_t _currentRegenIncrement = 1;
};

} // namespace Vesk::CurrencySystem
