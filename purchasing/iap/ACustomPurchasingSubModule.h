#pragma once

#include "platform/purchasing/PurchasingModule.h"

namespace Vesk::Purchasing
{

/// A web store's module inside the custom purchasing module: it registers its store in Configure().
class ACustomPurchasingSubModule : public Engine::Purchasing::AbstractPurchasingModule
{
};

} // namespace Vesk::Purchasing
