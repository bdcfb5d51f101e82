#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/time/UTimeSpan.h"
#include "platform/signals/Delegate.h"
#include "progression/timers/TimerHandler.h"
#include "purchasing/offers/APresetOfferDefinitionProvider.h"
#include "purchasing/offers/OfferCaches.h"
#include "purchasing/offers/OfferManager.h"

namespace Vesk::UniversalOffers::Definitions
{

/// A provider that may hold an endless last offer.
class IPeriodicOfferSelectorDefinitionProvider
{
public:
    virtual ~IPeriodicOfferSelectorDefinitionProvider() = default;
    virtual bool HasInfiniteOffers() const = 0;
};

namespace Detail
{
/// The periodic purchase counts of the offers' global data; none (logged once per provider) without them.
UniversalOffers::Utils::IPeriodicOfferCache* PeriodicOfferCacheOf(const std::string& providerID, bool& missingLogged);
/// Whether the game's root exists and a timer service is registered; the service when it does.
Engine::Ptr<Timer::ITimerManager> PeriodTimerManager();
/// Ends the running period now and starts a new one to the next point of the `duration` grid counted from
/// 1970-01-01 00:00 local time; logs an error and does nothing for a duration that is not positive.
void RestartPeriod(Timer::ITimerManager& timers, const std::string& timerID, Engine::TimeSpan duration);
} // namespace Detail

/// A ladder of periodic variants: the current offer is the first variant with purchases left in the running period
/// ("_Duration", on the named timer OfferID + "_Expiration"), and each period's end returns every count to zero.
/// With "_UseInfiniteOffers" the last variant stays current once all are used up.
template <class TDefinition, class TVariant>
class APeriodicOfferSelectorDefinitionProvider : public APresetOfferDefinitionProvider<TDefinition, TVariant>,
                                                 public IPeriodicOfferSelectorDefinitionProvider
{
    using Preset = APresetOfferDefinitionProvider<TDefinition, TVariant>;

public:
    using typename Preset::OfferPtr;
    using typename Preset::OfferTypeTest;
    using typename Preset::VariantPtr;
    using ContextPtr = Engine::Ptr<PurchaseContext>;

    std::string ExpirationTimerID() const { return this->OfferID() + "_Expiration"; }
    /// The sum of the variants' limits.
    int32_t TotalUsagesCountLimit() const
    {
        int32_t total = 0;
        for (const VariantPtr& variant : this->m_Variants)
            total += variant ? variant->UsageCountLimit() : 0;
        return total;
    }
    bool HasInfiniteOffers() const override { return m_UseInfiniteOffers; }
    void SetUseInfiniteOffers(bool infinite) { m_UseInfiniteOffers = infinite; }
    Engine::TimeSpan Duration() const { return m_Duration.Value(); }
    /// False, keeping the duration, for one that is not positive.
    bool SetDuration(Engine::TimeSpan duration)
    {
        if (duration <= Engine::TimeSpan())
            return false;
        m_Duration = duration;
        return true;
    }

    /// The provider's own count of purchases in the running period, kept by the game.
    virtual int32_t CurrentPurchaseCount() const = 0;
    virtual void SetCurrentPurchaseCount(int32_t count) = 0;

    /// The count stored for the variant's offer ID.
    int32_t GetVariantPurchaseCount(const std::string& variantOfferID)
    {
        UniversalOffers::Utils::IPeriodicOfferCache* cache =
            Detail::PeriodicOfferCacheOf(this->OfferID(), _missingCacheLogged);
        return cache ? cache->GetOfferPurchasedCount(variantOfferID) : 0;
    }
    /// The first variant with purchases left; else, with infinite offers, the last one; else false and none.
    bool TryGetCurrentVariant(VariantPtr& result)
    {
        for (const VariantPtr& variant : this->m_Variants)
            if (variant && variant->GetRemainingUsagesCount(GetVariantPurchaseCount(variant->OfferID())) > 0)
            {
                result = variant;
                return true;
            }
        result = m_UseInfiniteOffers && !this->m_Variants.empty() ? this->m_Variants.back() : nullptr;
        return result != nullptr;
    }
    Engine::Ptr<TDefinition> GetCurrentOffer() override
    {
        VariantPtr variant;
        return TryGetCurrentVariant(variant) ? variant->OfferDefinition() : GetUnavailableOfferTemplate();
    }

    void Initialize(const Engine::Ptr<OfferManager>& manager) override
    {
        Preset::Initialize(manager);
        if (const auto timers = Detail::PeriodTimerManager())
        {
            _timerManager = timers;
            DisposeTimer();
            _expirationTimer = Engine::MakeObject<Timer::TimerHandler>(ExpirationTimerID());
            _expirationTimer->Enable();
            if (!_expirationTimer->IsRunning())
                ResetCounter();
            _expirationTimer->SignalOnTimerStateChange().AddListener(TimerListener());
        }
        if (manager)
        {
            _offerManager = manager;
            manager->OfferPurchased().AddListener(PurchaseListener());
        }
    }
    void Disable() override
    {
        Preset::Disable();
        if (const auto manager = _offerManager.lock())
            manager->OfferPurchased().RemoveListener(PurchaseListener());
        _offerManager.reset();
    }
    /// The variants reset, then the running period ends at once and a new one starts.
    void Reset() override
    {
        Preset::Reset();
        ResetCounter();
    }

    bool ContainsProduct(const std::string& productID) override { return this->AnyVariantSellsProduct(productID); }
    bool TryGetOfferByProductIDOf(const std::string& productID, OfferTypeTest isType, OfferPtr& result) override
    {
        return this->TryGetVariantOfferByProduct(productID, isType, result);
    }

    /// Reads the preset provider's fields, "_Duration" (longer than zero, else reported and kept) and
    /// "_UseInfiniteOffers".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        Preset::ReadFields(fields, context);
        DataStructures::UTimeSpan duration = m_Duration;
        if (context.ReadObject(
                fields, "_Duration",
                [&duration, &context](const Engine::Json& span) { duration.ReadFields(span, context); }) &&
            !SetDuration(duration))
            context.NonFatalError("_Duration", "must be longer than zero; the period stays as it was");
        context.Read(fields, "_UseInfiniteOffers", m_UseInfiniteOffers);
    }

protected:
    /// The definition shown when no variant is left.
    virtual Engine::Ptr<TDefinition> GetUnavailableOfferTemplate() = 0;

    /// A bought variant counts for the provider and for itself in the cache; other offers are ignored.
    virtual void OnOfferPurchase(OfferPtr offer, ContextPtr /*context*/)
    {
        if (!offer || !this->ContainsOffer(offer->OfferID()))
            return;
        SetCurrentPurchaseCount(CurrentPurchaseCount() + 1);
        if (UniversalOffers::Utils::IPeriodicOfferCache* cache =
                Detail::PeriodicOfferCacheOf(this->OfferID(), _missingCacheLogged))
            cache->RegisterOfferPurchased(offer->OfferID(), Saving::Dirty::DirtyFlag::OnEndOfFrame);
        this->DispatchStateChanged();
    }

    /// The base hook, then the expiration timer's handler goes.
    void PlayModeEnded() override
    {
        Preset::PlayModeEnded();
        DisposeTimer();
    }

    DataStructures::UTimeSpan m_Duration{1, 0, 0, 0};
    bool m_UseInfiniteOffers = false;

private:
    void RestartTimer()
    {
        const auto timers = _timerManager.lock();
        if (!timers)
            return;
        // The period's own expiry, caused here, is not a new period's end.
        _restarting = true;
        Detail::RestartPeriod(*timers, ExpirationTimerID(), m_Duration.Value());
        _restarting = false;
    }
    void ResetCounter()
    {
        RestartTimer();
        SetCurrentPurchaseCount(0);
        if (UniversalOffers::Utils::IPeriodicOfferCache* cache =
                Detail::PeriodicOfferCacheOf(this->OfferID(), _missingCacheLogged))
            for (const VariantPtr& variant : this->m_Variants)
                if (variant)
                    cache->SetOfferPurchasedCount(variant->OfferID(), 0, Saving::Dirty::DirtyFlag::OnEndOfFrame);
        this->DispatchStateChanged();
    }
    void OnTimerStateChanged(Timer::TimerState state)
    {
        if (state == Timer::TimerState::Expired && !_restarting)
            ResetCounter();
    }
    void DisposeTimer()
    {
        if (!_expirationTimer)
            return;
        _expirationTimer->SignalOnTimerStateChange().RemoveListener(TimerListener());
        _expirationTimer->Dispose();
        _expirationTimer = nullptr;
    }
    const Engine::Delegate<void(Timer::TimerState)>& TimerListener()
    {
        if (!_timerListener)
            _timerListener = Engine::Delegate<void(Timer::TimerState)>::Bind(
                this, &APeriodicOfferSelectorDefinitionProvider::OnTimerStateChanged);
        return _timerListener;
    }
    const Engine::Delegate<void(OfferPtr, ContextPtr)>& PurchaseListener()
    {
        if (!_purchaseListener)
            _purchaseListener = Engine::Delegate<void(OfferPtr, ContextPtr)>::Bind(
                this, &APeriodicOfferSelectorDefinitionProvider::OnOfferPurchase);
        return _purchaseListener;
    }

    Engine::Ptr<Timer::TimerHandler> _expirationTimer;
    Engine::Weak<Timer::ITimerManager> _timerManager;
    Engine::Weak<OfferManager> _offerManager;
    Engine::Delegate<void(Timer::TimerState)> _timerListener;
    Engine::Delegate<void(OfferPtr, ContextPtr)> _purchaseListener;
    bool _restarting = false;
    bool _missingCacheLogged = false;
};

} // namespace Vesk::UniversalOffers::Definitions
