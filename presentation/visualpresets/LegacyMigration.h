#pragma once
// Shared by preset and switcher bundles: entries kept sorted by `SortOrder`, and the move of legacy entries.

#include <algorithm>
#include <memory>
#include <vector>

namespace Vesk::VisualPresets::LegacyMigration
{

/// Sorts by ascending `SortOrder`; entries of equal order keep their relative order.
template <class T> void SortByOrder(std::vector<std::shared_ptr<T>>& entries)
{
    std::ranges::stable_sort(entries, [](const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
        return a != nullptr && b != nullptr && a->SortOrder() < b->SortOrder();
    });
}

/// Appends a copy of every legacy entry that has elements, empties the entry and sorts; nothing when none has
/// elements, so a second run changes nothing.
template <class T>
void MoveLegacyEntries(std::vector<std::shared_ptr<T>>& entries, const std::vector<std::shared_ptr<T>>& legacyEntries)
{
    const auto hasElements = [](const std::shared_ptr<T>& entry) {
        return entry != nullptr && entry->ElementsCount() > 0;
    };
    if (std::ranges::none_of(legacyEntries, hasElements))
        return;
    for (const auto& legacy : legacyEntries)
    {
        if (!hasElements(legacy))
            continue;
        entries.push_back(legacy->GetCopy());
        legacy->ClearElements();
    }
    SortByOrder(entries);
}

} // namespace Vesk::VisualPresets::LegacyMigration
