#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/object/Object.h"

namespace Vesk::Data
{

/// An index of a definition list by one of its identifiers that answers exactly what a scan in list order answers:
/// the first live definition with the identifier. It maps each identifier to the position of its first live holder
/// and is built on the first lookup after `Invalidate`; a hit is checked against the list (still live, still that
/// identifier) and a failed check rebuilds it, so entries deleted since are skipped as the scan skips them. Changes
/// of the list go through its owner, which invalidates; identifiers are authored data that the running program does
/// not change. Lookups may run on several threads (serializing ones included) while the list stays unchanged.
template <class TDefinition> class DefinitionIndex
{
public:
    /// Gives a definition's identifier.
    using KeyOf = const std::string& (*)(const TDefinition& definition);

    /// An index by `keyOf`, built on first use.
    explicit DefinitionIndex(KeyOf keyOf) : _keyOf(keyOf) {}
    DefinitionIndex(const DefinitionIndex&) = delete;
    DefinitionIndex& operator=(const DefinitionIndex&) = delete;

    /// The list changed: the next lookup builds the index again.
    void Invalidate()
    {
        std::unique_lock lock(_mutex);
        _built = false;
    }

    /// The first live definition of `list` whose identifier is `key`, or null. `onEmptyEntry` is told of each empty
    /// entry (position) while the index is built.
    Engine::Ptr<TDefinition> Find(const std::vector<Engine::Ptr<TDefinition>>& list, const std::string& key,
                                  const std::function<void(std::size_t)>& onEmptyEntry = nullptr) const
    {
        {
            std::shared_lock lock(_mutex);
            if (_built)
            {
                const auto found = _firstByKey.find(key);
                if (found == _firstByKey.end())
                    return nullptr;
                if (Holds(list, found->second, key))
                    return list[found->second];
            }
        }
        std::unique_lock lock(_mutex);
        // Another lookup may have rebuilt it meanwhile; a stale hit rebuilds it again.
        if (_built)
            if (const auto found = _firstByKey.find(key); found != _firstByKey.end() && Holds(list, found->second, key))
                return list[found->second];
        Build(list, onEmptyEntry);
        const auto found = _firstByKey.find(key);
        return found != _firstByKey.end() ? list[found->second] : nullptr;
    }

private:
    bool Holds(const std::vector<Engine::Ptr<TDefinition>>& list, std::size_t position, const std::string& key) const
    {
        return position < list.size() && Engine::IsAlive(list[position]) && _keyOf(*list[position]) == key;
    }

    void Build(const std::vector<Engine::Ptr<TDefinition>>& list,
               const std::function<void(std::size_t)>& onEmptyEntry) const
    {
        _firstByKey.clear();
        _firstByKey.reserve(list.size());
        for (std::size_t position = 0; position < list.size(); ++position)
        {
            if (!Engine::IsAlive(list[position]))
            {
                if (onEmptyEntry)
                    onEmptyEntry(position);
                continue;
            }
            // The earlier holder of an identifier keeps it.
            _firstByKey.try_emplace(_keyOf(*list[position]), position);
        }
        _built = true;
    }

    KeyOf _keyOf;
    mutable std::shared_mutex _mutex;
    mutable bool _built = false;
    mutable std::unordered_map<std::string, std::size_t> _firstByKey;
};

} // namespace Vesk::Data
