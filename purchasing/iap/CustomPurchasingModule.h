#pragma once

#include <memory>
#include <vector>

#include "purchasing/iap/ACustomPurchasingSubModule.h"

namespace Vesk::Purchasing
{

/// The first module of the store configuration: it hands the configuration to its web-store sub-modules.
class CustomPurchasingModule final : public Engine::Purchasing::IPurchasingModule
{
public:
    std::vector<std::shared_ptr<ACustomPurchasingSubModule>>& PurchasingSubModules() { return m_PurchasingSubModules; }

    /// Configures every sub-module that is set, in list order.
    void Configure(Engine::Purchasing::IPurchasingBinder& binder) override;

private:
    std::vector<std::shared_ptr<ACustomPurchasingSubModule>> m_PurchasingSubModules;
};

} // namespace Vesk::Purchasing
