#pragma once

#include <type_traits>

#include "platform/object/Object.h"

namespace Vesk::Utils::Helpers::CollectionHelper
{

/// A present collection (list, queue, dictionary) emptied and returned itself; a new empty one for none.
template <class C> Engine::Ptr<C> ClearOrCreateNew(const Engine::Ptr<C>& currentValue)
{
    if (!currentValue)
        return std::make_shared<C>();
    if constexpr (requires(C& collection) { collection.clear(); })
        currentValue->clear();
    else
        *currentValue = C{}; // std::queue has no clear()
    return currentValue;
}

} // namespace Vesk::Utils::Helpers::CollectionHelper
