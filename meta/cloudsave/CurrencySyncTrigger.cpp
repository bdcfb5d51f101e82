/*
 * Turns bursts of currency changes into a single sync request. Registration waits for the currency
 * service, then listens to its change signal; each change that passes the filter replaces the
 * pending wait with a new one, and a wait that runs to its end raises the trigger. The current
 * cancellation source is the shared state: it marks a wait as pending and tells a finishing wait
 * whether it is still the latest.
 */
#include "meta/cloudsave/CurrencySyncTrigger.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/globalmanager/AGame.h"
#include "currency/model/ABaseCurrencyDefinition.h"
#include "currency/model/ACurrencyPocket.h"
#include "currency/model/ICurrencyManager.h"
#include "currency/model/Wallet.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/time/TimeSpan.h"
#include "utils/fields/AssetValueReader.h"

namespace Cogfront::Entities::CloudSave::SyncTriggers
{

namespace
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::CurrencySystem::ICurrencyManager;
using CurrencyRegistered = AGame::ServiceCallback<ICurrencyManager>;
using ChangeCallback = Vesk::CurrencySystem::Wallet::ChangeSignal::Callback;

} // namespace

void CurrencySyncTrigger::Register()
{
    AGame::AddOnServiceCallback<ICurrencyManager>(CurrencyRegistered::BindWeak(
        SharedAs<CurrencySyncTrigger>(), &CurrencySyncTrigger::OnCurrencyManagerRegistered));
}

void CurrencySyncTrigger::Unregister()
{
    const auto self = SharedAs<CurrencySyncTrigger>();
    // Removal needs a callback equal to the one that was added, so it is built again from the same
    // object and method.
    AGame::RemoveOnServiceCallback<ICurrencyManager>(
        CurrencyRegistered::BindWeak(self, &CurrencySyncTrigger::OnCurrencyManagerRegistered));
    // The manager is held weakly; if it is already gone, there is no signal left to detach from.
    if (const auto manager = _bound.lock(); manager && manager->SignalOnCurrencyChange())
        manager->SignalOnCurrencyChange()->RemoveListener(
            ChangeCallback::BindWeak(self, &CurrencySyncTrigger::OnCurrencyChanged));
    _bound.reset();
}

void CurrencySyncTrigger::OnCurrencyManagerRegistered(Engine::Ptr<ICurrencyManager> manager)
{
    if (!manager || !manager->SignalOnCurrencyChange())
        return;
    manager->SignalOnCurrencyChange()->AddListener(
        ChangeCallback::BindWeak(SharedAs<CurrencySyncTrigger>(), &CurrencySyncTrigger::OnCurrencyChanged));
    _bound = manager;
}

void CurrencySyncTrigger::OnCurrencyChanged(Vesk::CurrencySystem::ACurrencyPocket<void>* pocket,
                                            const Vesk::CurrencySystem::ICurrencyChange* change)
{
    static_cast<void>(change);
    if (m_CurrencyDefinitions)
    {
        // A missing pocket counts as a null definition, which a list without a null entry filters
        // out; with no list the change still counts.
        const CurrencyDefinitionPtr definition = pocket != nullptr ? pocket->Definition() : nullptr;
        if (std::find(m_CurrencyDefinitions->begin(), m_CurrencyDefinitions->end(), definition) ==
            m_CurrencyDefinitions->end())
            return;
    }
    // With a delay of 5 s, changes at 0 s and 3 s give one trigger at 8 s, not two.
    CancelPendingWait();
    _cancellationToken = std::make_shared<Engine::CancellationTokenSource>();
    WaitAndTrigger(_cancellationToken).Forget();
}

Engine::Task<> CurrencySyncTrigger::WaitAndTrigger(std::shared_ptr<Engine::CancellationTokenSource> source)
{
    // Keeps the trigger alive while the coroutine is suspended, since the task itself is forgotten
    // by its starter.
    Engine::Ptr<Engine::Object> self = shared_from_this();
    // Whole seconds only: a delay of 2.9 s waits 2 s.
    const double seconds = std::trunc(Engine::TimeSpans::TotalSeconds(m_SaveDelay.Value()));
    bool cancelled = false;
    try
    {
        co_await Engine::Tasks::Delay(std::max(seconds, 0.0), true, source->Token());
    }
    catch (...)
    {
        cancelled = true;
    }
    // The flag is checked too, because a cancel may arrive without the delay throwing.
    if (cancelled || source->IsCancellationRequested())
        co_return;
    TriggerSync();
    // TriggerSync may run code that starts a newer wait; comparing the sources keeps this one from
    // cancelling it.
    if (_cancellationToken == source)
        CancelPendingWait();
}

void CurrencySyncTrigger::CancelPendingWait()
{
    if (!_cancellationToken)
        return;
    // The member is emptied before Cancel, so code that runs in response to the cancel already
    // sees no pending wait, while the local pointer keeps the source alive up to Dispose.
    const std::shared_ptr<Engine::CancellationTokenSource> source = std::move(_cancellationToken);
    _cancellationToken.reset();
    source->Cancel();
    source->Dispose();
}

void CurrencySyncTrigger::OnDataSynced() { CancelPendingWait(); }

void CurrencySyncTrigger::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Vesk::Utils::ReadAssetValue(fields, "_SaveDelay", m_SaveDelay, context);
    if (fields.contains("_CurrencyDefinitions") && !fields["_CurrencyDefinitions"].is_null())
    {
        // A list that is present but empty differs from a missing one: it matches no currency, so
        // no change starts a wait.
        m_CurrencyDefinitions.emplace();
        context.ReadReferenceList(fields, "_CurrencyDefinitions", *m_CurrencyDefinitions);
    }
}

} // namespace Cogfront::Entities::CloudSave::SyncTriggers
