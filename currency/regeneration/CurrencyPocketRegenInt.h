#pragma once

#include <optional>
#include <string>

#include "currency/model/CurrencyPocketInt.h"
#include "currency/regeneration/CurrencyDefinitionRegenInt.h"
#include "currency/regeneration/CurrencyPocketRegenIntSO.h"
#include "currency/regeneration/ICurrencyPocketRegen.h"
#include "progression/timers/TimerHandler.h"

namespace Vesk::CurrencySystem
{

/// The pocket of a regenerating currency. A named timer of the timer service counts the current refill step, so the
/// refill goes on across restarts and catches up for the time the game was closed; the start of the steps is kept in
/// the record.
class CurrencyPocketRegenInt : public CurrencyPocketInt, public ICurrencyPocketRegen
{
public:
    /// Use Create: the steps after construction change the value, which needs the pocket owned.
    CurrencyPocketRegenInt(Engine::Ptr<CurrencyDefinitionRegenInt> definition,
                           Engine::Ptr<CurrencyPocketRegenIntSO> pocketSO, SaveObjectRef saveObject);
    ~CurrencyPocketRegenInt() override;

    /// A pocket over the record: its timer followed, the steps missed while closed added, and a step started when
    /// the value is below the cap. A saved start or step end more than one full refill (empty to the cap) ahead of
    /// now is dropped with a warning, and the refill starts again from now.
    static Engine::Ptr<CurrencyPocketRegenInt> Create(Engine::Ptr<CurrencyDefinitionRegenInt> definition,
                                                      Engine::Ptr<CurrencyPocketRegenIntSO> pocketSO,
                                                      SaveObjectRef saveObject);

    const Engine::Ptr<CurrencyDefinitionRegenInt>& RegenCurrencyDefinition() const { return _regenDefinition; }
    const Engine::Ptr<CurrencyPocketRegenIntSO>& RegenPocketSO() const { return _regenPocketSO; }
    const Engine::Ptr<Timer::TimerHandler>& RegenTimer() const { return _regenTimer; }

    std::string RegenTimerID() const override;
    std::optional<Engine::DateTime> RegenStartTime() const override;
    /// Stores the start (marked dirty, end of frame).
    void SetRegenStartTime(std::optional<Engine::DateTime> start);
    /// Now + the timer's remaining time while it runs; else none.
    std::optional<Engine::DateTime> NextRegenTime() const override;
    /// Starts the timer for (moment − now); none does nothing.
    void SetNextRegenTime(std::optional<Engine::DateTime> moment);
    bool IsFullyRegenerated() const override;

    /// Steps count from `regenStartTime`; the timer runs to the end of the first.
    void StartRegen(Engine::DateTime regenStartTime);
    /// No steps counted, and a running timer expired.
    void StopRegen();
    /// Adds increment × the whole steps passed since the start (at least one), up to the cap; nothing when full,
    /// when a step has no positive length, or when the clock was set back before the start (a new step then starts
    /// from now). True when units were added.
    bool TryRegenerate() override;
    /// Records a new initial deposit; a change of a deposit already recorded is added to the value (never below 0).
    void OverrideInitialDeposit(int32_t newInitialDeposit);
    /// The timer service's local now.
    static Engine::DateTime GetCurrentDateTime();

    /// Starts a step when the value fell below the cap, stops them when it reached it; then the int pocket's dispatch.
    Entry DispatchChange(int32_t changeDelta) override;
    /// Also disposes the timer handle.
    void Dispose() override;

private:
    void Initialize();
    void OnTimerStateChanged(Timer::TimerState state);
    // The saved start or the timer's end lies more than one full refill (empty to the cap) ahead of now.
    bool SavedTimeIsTooFarAhead() const;
    bool IsRefilling() const;
    int32_t RegenMax() const;

    Engine::Ptr<CurrencyDefinitionRegenInt> _regenDefinition;
    Engine::Ptr<CurrencyPocketRegenIntSO> _regenPocketSO;
    Engine::Ptr<Timer::TimerHandler> _regenTimer;
};

} // namespace Vesk::CurrencySystem
