#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Vesk::Utils::Helpers::ListHelper
{

/// Removes items of srcList that itemsToRemoveList names and answers how many went. With a shorter removal list
/// each of its items removes the first not yet matched equal item (an item listed twice removes two); otherwise
/// every item the removal list contains goes. Only matched positions are removed and counted. 0, with nothing
/// changed, when either list is missing or empty.
template <class T> int32_t RemoveUnion(std::vector<T>* srcList, const std::vector<T>* itemsToRemoveList)
{
    if (srcList == nullptr || itemsToRemoveList == nullptr || srcList->empty() || itemsToRemoveList->empty())
        return 0;
    std::vector<bool> matched(srcList->size(), false);
    if (itemsToRemoveList->size() < srcList->size())
    {
        for (const T& item : *itemsToRemoveList)
            for (size_t i = 0; i < srcList->size(); ++i)
                if (!matched[i] && (*srcList)[i] == item)
                {
                    matched[i] = true;
                    break;
                }
    }
    else
    {
        for (size_t i = 0; i < srcList->size(); ++i)
            matched[i] = std::find(itemsToRemoveList->begin(), itemsToRemoveList->end(), (*srcList)[i]) !=
                         itemsToRemoveList->end();
    }
    size_t kept = 0;
    for (size_t i = 0; i < srcList->size(); ++i)
        if (!matched[i])
        {
            if (kept != i)
                (*srcList)[kept] = std::move((*srcList)[i]);
            ++kept;
        }
    const int32_t removed = static_cast<int32_t>(srcList->size() - kept);
    srcList->erase(srcList->begin() + static_cast<std::ptrdiff_t>(kept), srcList->end());
    return removed;
}

/// RemoveUnion of present lists.
template <class T> int32_t RemoveUnion(std::vector<T>& srcList, const std::vector<T>& itemsToRemoveList)
{
    return RemoveUnion(&srcList, &itemsToRemoveList);
}

} // namespace Vesk::Utils::Helpers::ListHelper
