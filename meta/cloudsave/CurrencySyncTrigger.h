#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "backend/cloudsave/ASyncTrigger.h"
#include "data/time/UTimeSpan.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Vesk::CurrencySystem
{
class ABaseCurrencyDefinition;
class ICurrencyChange;
class ICurrencyManager;
template <class T> class ACurrencyPocket;
} // namespace Vesk::CurrencySystem

namespace Cogfront::Entities::CloudSave::SyncTriggers
{

/// Asks for an upload once the listed currencies (all of them without a list) have been quiet for the save delay
/// (its whole seconds, real time); each change starts the wait again, a successful upload with nothing left dirty
/// drops it.
class CurrencySyncTrigger : public Vesk::GameServices::CloudSave::ASyncTrigger, public Engine::IAssetFieldReader
{
public:
    using CurrencyDefinitionPtr = Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition>;

    /// "_SaveDelay".
    Vesk::DataStructures::UTimeSpan m_SaveDelay;
    /// "_CurrencyDefinitions": none counts every currency.
    std::optional<std::vector<CurrencyDefinitionPtr>> m_CurrencyDefinitions;

    /// Listens to the currency service as soon as it is registered.
    void Register() override;
    void Unregister() override;
    /// Drops the pending wait.
    void OnDataSynced() override;
    /// Raises the trigger at once.
    void SaveData() { TriggerSync(); }
    /// A wait is pending.
    bool IsWaiting() const { return _cancellationToken != nullptr; }

    /// Reads "_SaveDelay" and "_CurrencyDefinitions".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    void OnCurrencyManagerRegistered(Engine::Ptr<Vesk::CurrencySystem::ICurrencyManager> manager);
    void OnCurrencyChanged(Vesk::CurrencySystem::ACurrencyPocket<void>* pocket,
                           const Vesk::CurrencySystem::ICurrencyChange* change);
    void CancelPendingWait();
    Engine::Task<> WaitAndTrigger(std::shared_ptr<Engine::CancellationTokenSource> source);

    std::shared_ptr<Engine::CancellationTokenSource> _cancellationToken;
    Engine::Weak<Vesk::CurrencySystem::ICurrencyManager> _bound;
};

} // namespace Cogfront::Entities::CloudSave::SyncTriggers
