/*
 * Names a store override for display and compares overrides by store alone, with a hash that
 * follows the same rule.
 */
#include "purchasing/iap/StoreIDOverride.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "core/text/HT.h"
#include "purchasing/iap/PurchasingUtils.h"

namespace Vesk::Purchasing
{

std::string StoreIDOverride::StoreName() const
{
    const auto& known = PurchasingUtils::StoreIDs();
    // The match is exact and case-sensitive: "GooglePlay" is returned as is, while "googleplay"
    // gets the invalid marker.
    if (m_Store && std::find(known.begin(), known.end(), *m_Store) != known.end())
        return *m_Store;
    return fmt::format("{} {}", m_Store.value_or(""),
                       Vesk::Core::Debugging::HtmlBuilder::HT::Red("(Invalid)").ToString());
}

bool StoreIDOverride::Equals(const StoreIDOverride* other) const
{
    if (other == nullptr)
        return false;
    // Two overrides without a store are equal, and GetHashCode gives 0 for both, so equal
    // overrides hash alike.
    return other == this || other->m_Store == m_Store;
}

size_t StoreIDOverride::GetHashCode() const { return m_Store ? std::hash<std::string>{}(*m_Store) : 0; }

} // namespace Vesk::Purchasing
