#pragma once

// The one ordered list of change subscribers of a variable, holding typed and untyped subscribers side by side.

#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "data/variables/IVariable.h"

namespace Vesk::DataStructures::Variables
{

/// Change subscribers in the order they were added, untyped (`IVariable<>`) and typed (`IVariable<T>`) alike. The
/// list is immutable and replaced as a whole on every change, so a notification walks the list as it stood when it
/// began. Main thread only.
template <class T> class VariableChangeList
{
public:
    using Untyped = typename IVariable<>::OnChangedHandler;
    using Typed = typename IVariable<T>::OnChangedTypedHandler;

    /// Appends the subscriber (a second add makes a second entry); an empty delegate changes nothing.
    void Add(const Untyped& handler) { Append(handler); }
    void Add(const Typed& handler) { Append(handler); }
    /// Removes the most recently added entry of this very subscriber; false when it has none.
    bool Remove(const Untyped& handler) { return RemoveLast(handler); }
    bool Remove(const Typed& handler) { return RemoveLast(handler); }
    /// Drops every subscriber.
    void Clear() { _entries.reset(); }
    /// How many entries there are.
    int Count() const { return _entries ? static_cast<int>(_entries->size()) : 0; }

    /// Calls every subscriber in order with the variable; one that throws ends the walk and the exception reaches
    /// the caller.
    void Dispatch(IVariable<T>& variable) const
    {
        if (!_entries)
            return;
        // Held for the walk: a subscriber that changes the list makes a new one.
        const std::shared_ptr<const Entries> entries = _entries;
        for (const Entry& entry : *entries)
        {
            if (const Typed* typed = std::get_if<Typed>(&entry))
                (*typed)(variable);
            else
                std::get<Untyped>(entry)(variable);
        }
    }

private:
    using Entry = std::variant<Untyped, Typed>;
    using Entries = std::vector<Entry>;

    template <class Handler> void Append(const Handler& handler)
    {
        if (!handler)
            return;
        auto next = _entries ? std::make_shared<Entries>(*_entries) : std::make_shared<Entries>();
        next->emplace_back(handler);
        _entries = std::move(next);
    }

    template <class Handler> bool RemoveLast(const Handler& handler)
    {
        if (!_entries)
            return false;
        for (auto position = _entries->size(); position-- > 0;)
        {
            const Handler* existing = std::get_if<Handler>(&(*_entries)[position]);
            if (existing == nullptr || !(*existing == handler))
                continue;
            if (_entries->size() == 1)
            {
                _entries.reset();
                return true;
            }
            auto next = std::make_shared<Entries>(*_entries);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(position));
            _entries = std::move(next);
            return true;
        }
        return false;
    }

    std::shared_ptr<const Entries> _entries;
};

} // namespace Vesk::DataStructures::Variables
