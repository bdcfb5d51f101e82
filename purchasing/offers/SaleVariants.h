#pragma once

// The timed sale variants: a sale runs on named timers of the timer service (so its window goes on across
// restarts), once inside a date window or periodically inside one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/time/UDateTime.h"
#include "data/time/UTimeSpan.h"
#include "platform/signals/Delegate.h"
#include "platform/tasks/Task.h"
#include "platform/time/DateTime.h"
#include "progression/timers/TimerHandler.h"
#include "progression/timers/TimerUtils.h"
#include "purchasing/offers/OfferVariants.h"

namespace Vesk::UniversalOffers::Variants
{

namespace Detail
{
/// Whether the game's root exists and a timer service is registered (timed sales make timers only then).
bool SaleTimersAvailable();
/// The local time of the timers' clock.
Engine::DateTime SaleClockNow();
/// "<id> - <kind> (dd.MM.yyyy - dd.MM.yyyy)".
std::string SaleSummary(const std::string& variantID, const char* kind, Engine::DateTime start, Engine::DateTime end);
/// Polls once a frame until `start` has passed, then runs `reset` (nothing once `isCurrent` answers false).
Engine::Task<> WaitForSaleWindow(Engine::DateTime start, std::function<bool()> isCurrent, std::function<void()> reset);
} // namespace Detail

/// A sale: priced by "_PricingData"; StateChanged tells when it may have started or ended.
template <class TDefinition>
class ASaleVariant : public AOfferVariant<TDefinition>, public virtual IBaseSaleVariant<TDefinition>
{
public:
    Engine::Ptr<Vesk::UniversalOffers::PricingData> PricingData() const override { return m_PricingData; }
    void SetPricingData(Engine::Ptr<Vesk::UniversalOffers::PricingData> pricingData)
    {
        m_PricingData = pricingData ? std::move(pricingData) : std::make_shared<Vesk::UniversalOffers::PricingData>();
    }
    Engine::Signal<>& StateChanged() override { return _stateChanged; }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        AOfferVariant<TDefinition>::ReadFields(fields, context);
        context.ReadObject(fields, "_PricingData", [this, &context](const Engine::Json& pricing) {
            m_PricingData->ReadFields(pricing, context);
        });
    }

protected:
    /// A window that opens later is not announced by any timer: the variant resets itself once it has opened.
    void ResetWhenWindowOpens(Engine::DateTime start)
    {
        const uint64_t generation = ++_windowGeneration;
        const Engine::Weak<Engine::Object> self = this->weak_from_this();
        _windowWait = Detail::WaitForSaleWindow(
            start,
            [self, generation] {
                const auto variant = std::dynamic_pointer_cast<ASaleVariant>(self.lock());
                return variant && variant->_windowGeneration == generation;
            },
            [self] {
                if (const auto variant = std::dynamic_pointer_cast<ASaleVariant>(self.lock()))
                    variant->Reset();
            });
    }
    /// Forgets a pending window wait.
    void CancelWindowWait() { ++_windowGeneration; }

    Engine::Ptr<Vesk::UniversalOffers::PricingData> m_PricingData =
        std::make_shared<Vesk::UniversalOffers::PricingData>();

private:
    Engine::Signal<> _stateChanged;
    uint64_t _windowGeneration = 0;
    Engine::Task<> _windowWait;
};

/// A sale inside a date window, "_StartDate" to "_EndDate" (local time), on timers of its own made at Enable, the
/// first of them its duration timer: it is available while that one runs. A change of a timer's state tells, and an
/// expired timer resets the sale.
template <class TDefinition> class AWindowedSaleVariant : public ASaleVariant<TDefinition>
{
public:
    std::optional<std::string> DurationTimerID() const override { return this->OfferID() + "_Duration"; }
    bool IsAvailable() const override { return !_timers.empty() && _timers.front()->IsRunning(); }
    void SetWindow(Engine::DateTime start, Engine::DateTime end)
    {
        m_StartDate = start;
        m_EndDate = end;
    }

    /// Enables the variant and, when there are timers, makes and enables one for each of `TimerIDs`, then resets.
    void Enable(const std::string& baseOfferID, const Engine::Ptr<TDefinition>& offerTemplate,
                const Engine::Ptr<Definitions::ABaseOfferDefinitionProvider<>>& provider) override
    {
        ASaleVariant<TDefinition>::Enable(baseOfferID, offerTemplate, provider);
        if (!Detail::SaleTimersAvailable())
            return;
        // A second Enable replaces the timers, as a first one makes them.
        _timers.clear();
        for (const std::string& id : TimerIDs())
            _timers.push_back(Engine::MakeObject<Timer::TimerHandler>(id));
        for (const Engine::Ptr<Timer::TimerHandler>& timer : _timers)
            timer->Enable();
        Reset();
    }
    /// Sets the timers for now (when the sale has them), then tells.
    void Reset() override
    {
        Unlisten();
        if (!_timers.empty())
            ResetTimers(Detail::SaleClockNow());
        this->StateChanged().Dispatch();
        Listen();
    }
    void Disable() override
    {
        this->CancelWindowWait();
        if (!_timers.empty())
        {
            Unlisten();
            for (const Engine::Ptr<Timer::TimerHandler>& timer : _timers)
            {
                timer->Disable();
                timer->Dispose();
            }
            _timers.clear();
        }
        ASaleVariant<TDefinition>::Disable();
    }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ASaleVariant<TDefinition>::ReadFields(fields, context);
        context.ReadObject(fields, "_StartDate",
                           [this, &context](const Engine::Json& date) { m_StartDate.ReadFields(date, context); });
        context.ReadObject(fields, "_EndDate",
                           [this, &context](const Engine::Json& date) { m_EndDate.ReadFields(date, context); });
    }

protected:
    /// The IDs of the sale's timers, the duration timer's first; asked once the variant is enabled.
    virtual std::vector<std::string> TimerIDs() const = 0;
    /// Starts or expires the timers for `now`.
    virtual void ResetTimers(Engine::DateTime now) = 0;
    /// The timers in the order of their IDs at Enable; none before Enable, after Disable or without a timer service.
    const std::vector<Engine::Ptr<Timer::TimerHandler>>& Timers() const { return _timers; }
    /// The summary of the window under `kind`.
    std::string WindowSummary(const char* kind) const
    {
        return Detail::SaleSummary(this->VariantID(), kind, m_StartDate.Value(), m_EndDate.Value());
    }

    DataStructures::UDateTime m_StartDate{Engine::DateTime(1970, 1, 1)};
    DataStructures::UDateTime m_EndDate{Engine::DateTime(1970, 1, 1)};

private:
    void OnTimerStateChanged(Timer::TimerState state)
    {
        this->StateChanged().Dispatch();
        if (state == Timer::TimerState::Expired)
            Reset();
    }
    const Engine::Delegate<void(Timer::TimerState)>& Listener()
    {
        if (!_listener)
            _listener =
                Engine::Delegate<void(Timer::TimerState)>::Bind(this, &AWindowedSaleVariant::OnTimerStateChanged);
        return _listener;
    }
    void Listen()
    {
        for (const Engine::Ptr<Timer::TimerHandler>& timer : _timers)
            timer->SignalOnTimerStateChange().AddListener(Listener());
    }
    void Unlisten()
    {
        for (const Engine::Ptr<Timer::TimerHandler>& timer : _timers)
            timer->SignalOnTimerStateChange().RemoveListener(Listener());
    }

    std::vector<Engine::Ptr<Timer::TimerHandler>> _timers;
    Engine::Delegate<void(Timer::TimerState)> _listener;
};

/// A sale available once, from "_StartDate" to "_EndDate" (local time), while its duration timer runs.
template <class TDefinition> class AOneTimeSaleVariant : public AWindowedSaleVariant<TDefinition>
{
public:
    std::string GetSummary() const override { return this->WindowSummary("Once"); }

protected:
    std::vector<std::string> TimerIDs() const override { return {*this->DurationTimerID()}; }
    /// Starts the timer for what is left of the window when now lies inside it, else expires it.
    void ResetTimers(Engine::DateTime now) override
    {
        const Engine::Ptr<Timer::TimerHandler>& timer = this->Timers().front();
        const Engine::DateTime start = this->m_StartDate.Value();
        const Engine::DateTime end = this->m_EndDate.Value();
        if (now > start && now < end)
            timer->StartTimer(end - now);
        else
            timer->ExpireTimer(true, false);
        if (now <= start)
            this->ResetWhenWindowOpens(start);
    }
};

/// A sale that runs for "_Duration" at the start of every "_Cooldown" cycle counted from "_StartDate", until
/// "_EndDate" (local time). A cycle whose cooldown is not longer than its duration never runs.
template <class TDefinition> class APeriodicSaleVariant : public AWindowedSaleVariant<TDefinition>
{
public:
    std::string CooldownTimerID() const { return this->OfferID() + "_Cooldown"; }
    std::string GetSummary() const override { return this->WindowSummary("Periodic"); }
    /// False, keeping the cycle as it was, for a duration or cooldown that is not positive or a cooldown not longer
    /// than the duration.
    bool SetCycle(Engine::TimeSpan duration, Engine::TimeSpan cooldown)
    {
        if (!IsValidCycle(duration, cooldown))
            return false;
        m_Duration = duration;
        m_Cooldown = cooldown;
        return true;
    }
    /// How long each sale lasts ("_Duration", 2 days unless set).
    Engine::TimeSpan Duration() const { return m_Duration.Value(); }
    /// The length of one cycle, sale included ("_Cooldown", 7 days unless set).
    Engine::TimeSpan Cooldown() const { return m_Cooldown.Value(); }
    static bool IsValidCycle(Engine::TimeSpan duration, Engine::TimeSpan cooldown)
    {
        return duration > Engine::TimeSpan() && cooldown > duration;
    }

    /// Reads the sale's fields, the window and the cycle; a duration or cooldown that is not positive, or a cooldown
    /// not longer than the duration, is reported (the asset still loads) and the sale never runs.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        AWindowedSaleVariant<TDefinition>::ReadFields(fields, context);
        DataStructures::UTimeSpan duration = m_Duration;
        DataStructures::UTimeSpan cooldown = m_Cooldown;
        context.ReadObject(fields, "_Duration",
                           [&duration, &context](const Engine::Json& span) { duration.ReadFields(span, context); });
        context.ReadObject(fields, "_Cooldown",
                           [&cooldown, &context](const Engine::Json& span) { cooldown.ReadFields(span, context); });
        if (!SetCycle(duration, cooldown))
        {
            // Refused: the sale never runs rather than dividing by zero or never resting.
            m_Duration = m_Cooldown = Engine::TimeSpan();
            context.NonFatalError("_Cooldown",
                                  "must be longer than \"_Duration\", and both longer than zero; the sale never runs");
        }
    }

protected:
    std::vector<std::string> TimerIDs() const override { return {*this->DurationTimerID(), CooldownTimerID()}; }
    /// Inside the window: the cooldown timer runs to the end of the running cycle and the duration timer for what is
    /// left of the cycle's sale; outside it both are expired.
    void ResetTimers(Engine::DateTime now) override
    {
        const Engine::Ptr<Timer::TimerHandler>& durationTimer = this->Timers()[0];
        const Engine::Ptr<Timer::TimerHandler>& cooldownTimer = this->Timers()[1];
        const Engine::DateTime start = this->m_StartDate.Value();
        const Engine::TimeSpan duration = m_Duration.Value();
        const Engine::TimeSpan cooldown = m_Cooldown.Value();
        if (now > start && now < this->m_EndDate.Value() && IsValidCycle(duration, cooldown))
        {
            const Engine::DateTime next = Timer::TimerUtils::GetNextCycleExpiration(now, cooldown, start);
            cooldownTimer->StartTimer(next - now);
            const Engine::TimeSpan remaining = cooldownTimer->GetRemainingTimeSpan();
            const Engine::TimeSpan gap = cooldown - duration;
            if (remaining > gap)
                durationTimer->StartTimer(remaining - gap);
            else
                durationTimer->ExpireTimer(true, false);
        }
        else
        {
            cooldownTimer->ExpireTimer(true, false);
            durationTimer->ExpireTimer(true, false);
            if (now <= start)
                this->ResetWhenWindowOpens(start);
        }
    }

    DataStructures::UTimeSpan m_Duration{2, 0, 0, 0};
    DataStructures::UTimeSpan m_Cooldown{7, 0, 0, 0};
};

} // namespace Vesk::UniversalOffers::Variants
