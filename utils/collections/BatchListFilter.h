#pragma once

// The one generic member of MathHelper: an in-place filter of a list that does not keep the order.

#include <functional>
#include <type_traits>
#include <vector>

#include "utils/math/MathHelper.h"

namespace Vesk::Utils::Helpers::MathHelper
{

/// Keeps the items the filter answers true for, asking it exactly once per item: a rejected item is overwritten
/// by the last unchecked one, which is asked next; the tail is then cut. A missing or empty list is unchanged.
template <class T>
void BatchListFilter(std::vector<T>* list, const std::type_identity_t<std::function<bool(const T&)>>& filterMethod)
{
    if (list == nullptr || list->empty())
        return;
    const size_t n = list->size();
    size_t p = 0;
    size_t e = n;
    for (size_t step = 0; step < n; ++step)
    {
        if (filterMethod((*list)[p]))
            ++p;
        else
        {
            --e;
            (*list)[p] = (*list)[e];
        }
    }
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(e), list->end());
}

/// BatchListFilter of a present list.
template <class T>
void BatchListFilter(std::vector<T>& list, const std::type_identity_t<std::function<bool(const T&)>>& filterMethod)
{
    BatchListFilter(&list, filterMethod);
}

} // namespace Vesk::Utils::Helpers::MathHelper
