#pragma once

#include "platform/signals/Delegate.h"
#include "progression/unlockables/ABoolRequirement.h"
#include "purchasing/iap/IPurchasingHistoryTracker.h"

namespace Vesk::Purchasing
{

/// Met by players who have bought anything. A requirement listening before the history tracker exists (it appears
/// when the store starts) waits for it, then listens and tells of the change.
class HasPlayerMadeIAPCondition : public Vesk::Unlockables::ABoolRequirement
{
public:
    /// True when the tracker exists and any product was claimed.
    bool GetValue() override;
    void RegisterListeners() override;
    void UnregisterListeners() override;

private:
    void OnTrackerRegistered(Engine::Ptr<IPurchasingHistoryTracker> tracker);
    void OnProductPurchased(std::string productID);

    Engine::Weak<IPurchasingHistoryTracker> _tracker;
    bool _listening = false;
};

} // namespace Vesk::Purchasing
