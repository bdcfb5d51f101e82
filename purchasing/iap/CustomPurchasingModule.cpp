/*
 * Hands the configuration's binder to the sub-modules in list order, skipping entries that are
 * null.
 */
#include "purchasing/iap/CustomPurchasingModule.h"

namespace Vesk::Purchasing
{

void CustomPurchasingModule::Configure(Engine::Purchasing::IPurchasingBinder& binder)
{
    for (const std::shared_ptr<ACustomPurchasingSubModule>& module : m_PurchasingSubModules)
        if (module)
            module->Configure(binder);
}

} // namespace Vesk::Purchasing
