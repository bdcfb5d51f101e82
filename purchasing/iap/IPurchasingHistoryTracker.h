#pragma once

#include <string>

#include "core/services/IService.h"
#include "platform/signals/Signal.h"

namespace Vesk::Purchasing
{

/// How often each product was bought, kept across runs.
class IPurchasingHistoryTracker : public Vesk::Core::IService
{
public:
    ~IPurchasingHistoryTracker() override;

    virtual bool HasProductBeenClaimed(const std::string& productID) = 0;
    virtual bool HasAnyProductBeenClaimed() = 0;
    virtual void RegisterProductPurchased(const std::string& productID) = 0;
    /// Raised with the product ID of each registered purchase.
    virtual Engine::Signal<std::string>& ProductPurchased() = 0;
};

} // namespace Vesk::Purchasing
