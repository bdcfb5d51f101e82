#pragma once

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "progression/modifiers/AModifiableVariable.h"

namespace Vesk::Modifiers::Detail
{

/// The record table of a modifiable variable: one record per key and provider, in the order they were first set.
/// TRecord has `Key` (text) and `Provider` (the provider it is filed under, null for code); every change refreshes.
template <class TRecord> class ModifierRecords : public AModifiableVariable
{
public:
    using AModifiableVariable::RemoveModifier;

    bool RemoveModifier(std::string_view key, const IModifierProvider* provider) override
    {
        auto found = std::find_if(_records.begin(), _records.end(), [&](const TRecord& record) {
            return record.Provider == provider && record.Key == key;
        });
        if (found == _records.end())
            return false;
        _records.erase(found);
        Refresh();
        return true;
    }

    int RemoveModifiersFrom(const IModifierProvider* provider) override
    {
        const auto removed =
            std::erase_if(_records, [provider](const TRecord& record) { return record.Provider == provider; });
        if (removed > 0)
            Refresh();
        return static_cast<int>(removed);
    }

    int ModifierCount() const override { return static_cast<int>(_records.size()); }

protected:
    /// Replaces the record with the same key and provider, or appends it.
    void SetRecord(TRecord record)
    {
        auto found = std::find_if(_records.begin(), _records.end(), [&](const TRecord& existing) {
            return existing.Provider == record.Provider && existing.Key == record.Key;
        });
        if (found != _records.end())
            *found = std::move(record);
        else
            _records.push_back(std::move(record));
        Refresh();
    }

    /// The records in order.
    const std::vector<TRecord>& Records() const { return _records; }

private:
    std::vector<TRecord> _records;
};

} // namespace Vesk::Modifiers::Detail
