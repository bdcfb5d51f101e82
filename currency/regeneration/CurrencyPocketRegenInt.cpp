#include "currency/regeneration/CurrencyPocketRegenInt.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/CurrencyArithmetic.h"
#include "progression/timers/TimerUtils.h"

namespace Vesk::CurrencySystem
{

namespace
{
using Saving::Dirty::DirtyFlag;

// The moment plus a span, held inside the date range (a step of the longest span must not throw).
Engine::DateTime AddClamped(Engine::DateTime moment, Engine::TimeSpan span)
{
    const __int128 ticks = static_cast<__int128>(moment.Ticks()) + span.count();
    return Engine::DateTime(static_cast<int64_t>(std::clamp<__int128>(ticks, 0, Engine::DateTime::MAX_TICKS)),
                            moment.Kind());
}

// value + increment × steps held at the cap: the product of a long absence and a large increment leaves 64 bits.
int32_t AddSteps(int32_t value, int32_t increment, int64_t steps, int32_t cap)
{
    const __int128 reached = static_cast<__int128>(value) + static_cast<__int128>(increment) * steps;
    return static_cast<int32_t>(std::min<__int128>(reached, cap));
}

// The time from empty to the cap at the values in force: its steps (at least one) of one interval each, held at the
// longest span. Only for a currency that regenerates.
Engine::TimeSpan FullRefill(const CurrencyDefinitionRegenInt& definition)
{
    const int64_t increment = definition.RegenIncrement();
    const int64_t steps =
        std::max<int64_t>(1, (static_cast<int64_t>(definition.RegenMax()) + increment - 1) / increment);
    const __int128 ticks = static_cast<__int128>(steps) * definition.RegenInterval().count();
    return Engine::TimeSpan(static_cast<int64_t>(std::min<__int128>(ticks, Engine::TimeSpans::MaxValue.count())));
}
} // namespace

CurrencyPocketRegenInt::CurrencyPocketRegenInt(Engine::Ptr<CurrencyDefinitionRegenInt> definition,
                                               Engine::Ptr<CurrencyPocketRegenIntSO> pocketSO, SaveObjectRef saveObject)
    : CurrencyPocketInt(definition, pocketSO, std::move(saveObject)), _regenDefinition(std::move(definition)),
      _regenPocketSO(std::move(pocketSO))
{
}

CurrencyPocketRegenInt::~CurrencyPocketRegenInt() = default;

Engine::Ptr<CurrencyPocketRegenInt> CurrencyPocketRegenInt::Create(Engine::Ptr<CurrencyDefinitionRegenInt> definition,
                                                                   Engine::Ptr<CurrencyPocketRegenIntSO> pocketSO,
                                                                   SaveObjectRef saveObject)
{
    auto pocket =
        Engine::MakeObject<CurrencyPocketRegenInt>(std::move(definition), std::move(pocketSO), std::move(saveObject));
    pocket->Initialize();
    return pocket;
}

void CurrencyPocketRegenInt::Initialize()
{
    _regenTimer = Engine::MakeObject<Timer::TimerHandler>(RegenTimerID());
    // Enabling picks up the timer's saved state; its report comes before listening, so it adds nothing twice.
    _regenTimer->Enable();
    // A clock that was wrong once saved a time far ahead: waiting for it would stop the refill for good.
    if (SavedTimeIsTooFarAhead())
    {
        VDEBUG_LOG_WARNING(Core::LogHeader::Of(*this) + "The saved refill time of '" + _regenDefinition->UniqueID() +
                           "' lies more than one full refill ahead of now: its refill restarts from now");
        StopRegen();
    }
    _regenTimer->SignalOnTimerStateChange().AddListener(
        Engine::Signal<Timer::TimerState>::Callback::Bind(this, &CurrencyPocketRegenInt::OnTimerStateChanged));
    // The game was closed while refilling and the step's time has passed.
    if (!_regenTimer->IsRunning() && RegenStartTime())
        TryRegenerate();
    if (!_regenTimer->IsRunning() && Value() < RegenMax() && _regenDefinition->CanRegenerate())
        StartRegen(GetCurrentDateTime());
}

bool CurrencyPocketRegenInt::SavedTimeIsTooFarAhead() const
{
    if (!_regenDefinition || !_regenTimer || !_regenDefinition->CanRegenerate())
        return false;
    const Engine::DateTime now = GetCurrentDateTime();
    Engine::TimeSpan ahead = _regenTimer->IsRunning() ? _regenTimer->GetRemainingTimeSpan() : Engine::TimeSpans::Zero;
    if (const std::optional<Engine::DateTime> start = RegenStartTime())
        ahead = std::max(ahead, *start - now);
    return ahead > FullRefill(*_regenDefinition);
}

void CurrencyPocketRegenInt::OnTimerStateChanged(Timer::TimerState state)
{
    if (state == Timer::TimerState::Expired)
        TryRegenerate();
}

std::string CurrencyPocketRegenInt::RegenTimerID() const
{
    return _regenDefinition ? _regenDefinition->RegenTimerID() : std::string();
}

int32_t CurrencyPocketRegenInt::RegenMax() const { return _regenDefinition ? _regenDefinition->RegenMax() : 0; }

std::optional<Engine::DateTime> CurrencyPocketRegenInt::RegenStartTime() const
{
    return _regenPocketSO ? _regenPocketSO->RegenStartTime() : std::nullopt;
}

void CurrencyPocketRegenInt::SetRegenStartTime(std::optional<Engine::DateTime> start)
{
    if (!_regenPocketSO)
        return;
    _link.Locked([&] { _regenPocketSO->SetRegenStartTime(start); });
    _link.SetDirty(DirtyFlag::OnEndOfFrame);
}

std::optional<Engine::DateTime> CurrencyPocketRegenInt::NextRegenTime() const
{
    if (!_regenTimer || !_regenTimer->IsRunning())
        return std::nullopt;
    return AddClamped(GetCurrentDateTime(), _regenTimer->GetRemainingTimeSpan());
}

void CurrencyPocketRegenInt::SetNextRegenTime(std::optional<Engine::DateTime> moment)
{
    if (moment && _regenTimer)
        _regenTimer->StartTimer(*moment - GetCurrentDateTime());
}

bool CurrencyPocketRegenInt::IsFullyRegenerated() const { return Value() >= RegenMax(); }

bool CurrencyPocketRegenInt::IsRefilling() const
{
    return RegenStartTime().has_value() || (_regenTimer && _regenTimer->IsRunning());
}

void CurrencyPocketRegenInt::StartRegen(Engine::DateTime regenStartTime)
{
    SetRegenStartTime(regenStartTime);
    SetNextRegenTime(AddClamped(regenStartTime, _regenDefinition->RegenInterval()));
}

void CurrencyPocketRegenInt::StopRegen()
{
    SetRegenStartTime(std::nullopt);
    if (_regenTimer && _regenTimer->IsRunning())
        _regenTimer->ExpireTimer(true, true);
}

bool CurrencyPocketRegenInt::TryRegenerate()
{
    const std::optional<Engine::DateTime> start = RegenStartTime();
    if (!_regenDefinition || !_regenTimer || !start || _regenTimer->IsRunning())
        return false;
    if (Value() >= RegenMax())
    {
        StopRegen();
        return false;
    }
    // A daily rate or an increment of 0 gives a step of no length (and a division by it), a negative one drains.
    if (!_regenDefinition->CanRegenerate())
        return false;
    const Engine::TimeSpan interval = _regenDefinition->RegenInterval();
    const Engine::DateTime now = GetCurrentDateTime();
    const Engine::TimeSpan elapsed = now - *start;
    if (elapsed < Engine::TimeSpans::Zero)
    {
        // The clock was set back before the step began: nothing is earned, and the step starts again from now.
        StartRegen(now);
        return false;
    }
    // Whole steps in exact ticks; the timer expired, so at least one has passed.
    const int64_t steps = std::max<int64_t>(1, elapsed.count() / interval.count());
    const int32_t regenerated = AddSteps(Value(), _regenDefinition->RegenIncrement(), steps, RegenMax());
    Entry entry = Set(regenerated);
    entry.ApplyToDisplayValue();
    _link.SetDirty(DirtyFlag::OnEndOfFrame);
    return true;
}

CurrencyPocketRegenInt::Entry CurrencyPocketRegenInt::DispatchChange(int32_t changeDelta)
{
    if (_regenDefinition && _regenTimer)
    {
        if (Value() < RegenMax())
        {
            if (!_regenTimer->IsRunning() && _regenDefinition->CanRegenerate())
            {
                const Engine::DateTime now = GetCurrentDateTime();
                const std::optional<Engine::DateTime> start = RegenStartTime();
                // Time already spent in the current step is kept: the step began at the end of the last whole one.
                // A start after now (the clock set back) starts afresh.
                const Engine::DateTime stepStart =
                    start && *start <= now
                        ? Timer::TimerUtils::GetLastCycleExpiration(now, _regenDefinition->RegenInterval(), *start)
                        : now;
                StartRegen(stepStart);
            }
        }
        else if (IsRefilling())
            StopRegen();
    }
    return CurrencyPocketInt::DispatchChange(changeDelta);
}

void CurrencyPocketRegenInt::OverrideInitialDeposit(int32_t newInitialDeposit)
{
    if (!_regenPocketSO)
        return;
    const int32_t oldDeposit = _regenPocketSO->ProtectedInitialDeposit().Value();
    if (newInitialDeposit == oldDeposit)
        return;
    _link.Locked([&] { _regenPocketSO->SetProtectedInitialDeposit(newInitialDeposit); });
    _link.SetDirty(DirtyFlag::OnEndOfFrame);
    if (oldDeposit == 0)
        return;
    const int64_t difference = static_cast<int64_t>(newInitialDeposit) - oldDeposit;
    const int64_t updated = std::clamp<int64_t>(Value() + difference, 0, std::numeric_limits<int32_t>::max());
    Entry entry = Set(static_cast<int32_t>(updated));
    entry.ApplyToDisplayValue();
}

Engine::DateTime CurrencyPocketRegenInt::GetCurrentDateTime() { return Timer::TimerUtils::Now(); }

void CurrencyPocketRegenInt::Dispose()
{
    CurrencyPocketInt::Dispose();
    if (_regenTimer)
        _regenTimer->Dispose();
    _regenTimer.reset();
    _regenDefinition.reset();
    _regenPocketSO.reset();
}

} // namespace Vesk::CurrencySystem
