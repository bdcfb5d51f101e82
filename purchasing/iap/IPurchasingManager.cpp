#include "purchasing/iap/IPurchasingManager.h"

namespace Vesk::Purchasing
{

// Defined here so the interface's type information has one home for the dynamic casts of every library.
IPurchasingManager::~IPurchasingManager() = default;

} // namespace Vesk::Purchasing
