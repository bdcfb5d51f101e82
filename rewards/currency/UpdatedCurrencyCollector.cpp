/*
 * Hooks a collector onto a claimer's silent-claim event at construction and appends each reported
 * update to a shared list until disposal. The listener is bound to the bare collector pointer, so
 * the subscription has to end before the object does.
 */
#include "rewards/currency/UpdatedCurrencyCollector.h"

namespace Vesk::Rewards::CurrencyRewards
{
namespace
{

// Adding and removing both build their callback here, so the two calls name the same object and
// method.
IClaimCurrencyRewardUpdateValue::SilentClaimEvent::Callback CollectorListener(UpdatedCurrencyCollector* collector)
{
    return IClaimCurrencyRewardUpdateValue::SilentClaimEvent::Callback::Bind(
        collector, &UpdatedCurrencyCollector::OnCurrencyUpdated);
}

} // namespace

UpdatedCurrencyCollector::UpdatedCurrencyCollector(Engine::Ptr<IClaimCurrencyRewardUpdateValue> targetRewardClaimer)
    : _updatedCurrencies(std::make_shared<UpdateList>()), _targetRewardClaimer(std::move(targetRewardClaimer))
{
    if (_targetRewardClaimer)
        _targetRewardClaimer->OnSilentClaimEvent().AddListener(CollectorListener(this));
}

UpdatedCurrencyCollector::~UpdatedCurrencyCollector() { Dispose(); }

void UpdatedCurrencyCollector::OnCurrencyUpdated(
    Engine::Object* /*sender*/, Engine::Ptr<CurrencySystem::IUpdateCurrencyDisplayValue> updatedCurrency)
{
    if (_updatedCurrencies)
        _updatedCurrencies->push_back(std::move(updatedCurrency));
}

void UpdatedCurrencyCollector::Dispose()
{
    if (_targetRewardClaimer)
        _targetRewardClaimer->OnSilentClaimEvent().RemoveListener(CollectorListener(this));
    // With the claimer null, the destructor's call after an explicit Dispose does nothing more.
    _targetRewardClaimer = nullptr;
    _updatedCurrencies = nullptr;
}

} // namespace Vesk::Rewards::CurrencyRewards
