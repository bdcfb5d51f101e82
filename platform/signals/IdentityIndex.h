#pragma once

// Positions of list entries by identity hash, so a listener set finds a delegate without a walk.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine
{

/// A multiset of (identity hash, position) pairs: open addressing with linear probing, at most half
/// full counting erased buckets. Several positions may share a hash (the same delegate added twice, or
/// a collision): lookups take a predicate that tells the real match.
class IdentityIndex
{
public:
    /// The answer of a lookup that found nothing.
    static constexpr uint32_t None = UINT32_MAX;

    /// Forgets every entry and frees the table.
    void Clear()
    {
        _buckets.clear();
        _buckets.shrink_to_fit();
        _used = 0;
        _live = 0;
    }

    /// Adds one entry (duplicates allowed).
    void Insert(std::size_t hash, uint32_t position)
    {
        if ((_used + 1) * 2 > _buckets.size())
            Rehash(_live + 1);
        const std::size_t mask = _buckets.size() - 1;
        for (std::size_t index = hash & mask;; index = (index + 1) & mask)
        {
            Bucket& bucket = _buckets[index];
            if (bucket.position == Empty || bucket.position == Erased)
            {
                if (bucket.position == Empty)
                    ++_used;
                bucket = Bucket{Tag(hash), position};
                ++_live;
                return;
            }
        }
    }

    /// Removes the entry with this hash and position, if present.
    void Erase(std::size_t hash, uint32_t position)
    {
        if (_buckets.empty())
            return;
        const std::size_t mask = _buckets.size() - 1;
        for (std::size_t index = hash & mask; _buckets[index].position != Empty; index = (index + 1) & mask)
        {
            Bucket& bucket = _buckets[index];
            if (bucket.position == position)
            {
                bucket.position = Erased;
                --_live;
                return;
            }
        }
    }

    /// The greatest position with this hash that `matches`, or None.
    template <class Matches> uint32_t FindLast(std::size_t hash, Matches&& matches) const
    {
        uint32_t found = None;
        if (_buckets.empty())
            return found;
        const std::size_t mask = _buckets.size() - 1;
        for (std::size_t index = hash & mask; _buckets[index].position != Empty; index = (index + 1) & mask)
        {
            const Bucket& bucket = _buckets[index];
            if (bucket.position != Erased && bucket.tag == Tag(hash) && (found == None || bucket.position > found) &&
                matches(bucket.position))
                found = bucket.position;
        }
        return found;
    }

    /// Number of entries.
    std::size_t Size() const { return _live; }

private:
    static constexpr uint32_t Empty = UINT32_MAX;
    static constexpr uint32_t Erased = UINT32_MAX - 1;

    // The low half of the hash is kept: it places the bucket (tables stay far below 2^32 buckets) and
    // tells most strangers apart before the caller's full check.
    struct Bucket
    {
        uint32_t tag = 0;
        uint32_t position = Empty;
    };
    static uint32_t Tag(std::size_t hash) { return static_cast<uint32_t>(hash); }

    // Room for four times the entries, so probes stay short and erased buckets are dropped.
    void Rehash(std::size_t entries)
    {
        std::vector<Bucket> old;
        old.swap(_buckets);
        _buckets.resize(std::bit_ceil(std::max<std::size_t>(32, entries * 4)));
        _used = 0;
        _live = 0;
        for (const Bucket& bucket : old)
            if (bucket.position != Empty && bucket.position != Erased)
                Insert(bucket.tag, bucket.position);
    }

    std::vector<Bucket> _buckets;
    std::size_t _used = 0; // entries and erased buckets
    std::size_t _live = 0; // entries
};

} // namespace Engine
