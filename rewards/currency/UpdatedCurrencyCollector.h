#pragma once

#include <memory>
#include <vector>

#include "currency/model/IUpdateCurrencyDisplayValue.h"
#include "platform/object/Object.h"
#include "rewards/currency/IClaimCurrencyRewardUpdateValue.h"

namespace Vesk::Rewards::CurrencyRewards
{

/// Gathers the pending display updates a claimer reports while it is subscribed: one claim's worth, for a caller
/// that wants the list itself.
class UpdatedCurrencyCollector : public Engine::Object
{
public:
    using UpdateList = std::vector<Engine::Ptr<CurrencySystem::IUpdateCurrencyDisplayValue>>;

    /// Subscribes to the claimer's silent-claim event.
    explicit UpdatedCurrencyCollector(Engine::Ptr<IClaimCurrencyRewardUpdateValue> targetRewardClaimer);
    /// Unsubscribes when Dispose has not.
    ~UpdatedCurrencyCollector() override;

    UpdatedCurrencyCollector(const UpdatedCurrencyCollector&) = delete;
    UpdatedCurrencyCollector& operator=(const UpdatedCurrencyCollector&) = delete;

    /// The updates in the order they were reported (none once disposed; a list taken before stays with its taker).
    const Engine::Ptr<UpdateList>& UpdatedCurrencies() const { return _updatedCurrencies; }

    /// Appends the update (the sender is not looked at).
    void OnCurrencyUpdated(Engine::Object* sender,
                           Engine::Ptr<CurrencySystem::IUpdateCurrencyDisplayValue> updatedCurrency);
    /// Unsubscribes, then lets go of the list and the claimer.
    void Dispose();

private:
    Engine::Ptr<UpdateList> _updatedCurrencies;
    Engine::Ptr<IClaimCurrencyRewardUpdateValue> _targetRewardClaimer;
};

} // namespace Vesk::Rewards::CurrencyRewards
