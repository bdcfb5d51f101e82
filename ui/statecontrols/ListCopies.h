#pragma once

#include <vector>

#include "platform/object/Object.h"

namespace Vesk::StateControls::ListCopies
{

/// Deep copies of the elements of `list` through their `GetCopy` (null entries stay null).
template <class T> std::vector<Engine::Ptr<T>> CopyAll(const std::vector<Engine::Ptr<T>>& list)
{
    std::vector<Engine::Ptr<T>> copies;
    copies.reserve(list.size());
    for (const auto& element : list)
        copies.push_back(element ? element->GetCopy() : nullptr);
    return copies;
}

} // namespace Vesk::StateControls::ListCopies
