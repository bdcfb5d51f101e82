/*
 * Supplies fixed lists of store names, each built on first call and then shared by reference.
 */
#include "purchasing/iap/PurchasingUtils.h"

namespace Vesk::Purchasing::PurchasingUtils
{

const std::vector<std::string>& NATIVE_STORE_IDS()
{
    static const std::vector<std::string> ids = {"GooglePlay", "AppleAppStore", "AmazonApps", "MacAppStore", "WinRT"};
    return ids;
}

const std::vector<std::string>& CUSTOM_STORE_IDS()
{
    static const std::vector<std::string> ids = {"XSolla"};
    return ids;
}

const std::vector<std::string>& StoreIDs()
{
    static const std::vector<std::string> ids = [] {
        // Copies the native list before appending, so that list stays unchanged: five native names
        // plus one custom name give six, with "XSolla" last.
        std::vector<std::string> all = NATIVE_STORE_IDS();
        all.insert(all.end(), CUSTOM_STORE_IDS().begin(), CUSTOM_STORE_IDS().end());
        return all;
    }();
    return ids;
}

} // namespace Vesk::Purchasing::PurchasingUtils
