#pragma once

#include <string>
#include <vector>

namespace Vesk::Purchasing::PurchasingUtils
{

/// "GooglePlay", "AppleAppStore", "AmazonApps", "MacAppStore", "WinRT".
const std::vector<std::string>& NATIVE_STORE_IDS();
/// "XSolla".
const std::vector<std::string>& CUSTOM_STORE_IDS();
/// The native store names, then the custom ones.
const std::vector<std::string>& StoreIDs();

} // namespace Vesk::Purchasing::PurchasingUtils
