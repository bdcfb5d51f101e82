#pragma once

// Positions of list entries by identity hash, so a listener set finds a delegate without a walk.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine
{

/// A multiset of (identity hash, position) pairs. Each distinct hash keeps a chain of its positions,
/// newest first, so many entries of one hash (the same delegate added again, or delegates whose hash
/// cannot tell them apart) cost a walk of that chain only, never of the whole table. Positions are
/// small, dense indices of the caller's list, inserted in increasing order, so a chain runs from the
/// greatest position down. Lookups take a predicate that tells the real match.
class IdentityIndex
{
public:
    /// The answer of a lookup that found nothing.
    static constexpr uint32_t None = UINT32_MAX;

    /// Forgets every entry and frees the table.
    void Clear()
    {
        _buckets = {};
        _links = {};
        _keys = 0;
        _live = 0;
    }

    /// Adds one entry (duplicates allowed); `position` must be above every stored position.
    void Insert(std::size_t hash, uint32_t position)
    {
        if (_links.size() <= position)
            _links.resize(std::max<std::size_t>(position + 1, _links.size() * 2), Link{});
        if ((_keys + 1) * 2 > _buckets.size())
            Grow();
        Bucket& bucket = BucketOf(Fingerprint(hash));
        if (bucket.newest == None)
        {
            bucket.fingerprint = Fingerprint(hash);
            ++_keys;
        }
        else
            _links[bucket.newest].newer = position;
        _links[position] = Link{bucket.newest, None};
        bucket.newest = position;
        ++_live;
    }

    /// Removes the entry with this hash and position; it must be present.
    void Erase(std::size_t hash, uint32_t position)
    {
        const Link link = _links[position];
        _links[position] = Link{};
        --_live;
        if (link.older != None)
            _links[link.older].newer = link.newer;
        if (link.newer != None)
        {
            _links[link.newer].older = link.older;
            return;
        }
        // It was the newest of its hash.
        Bucket& bucket = BucketOf(Fingerprint(hash));
        bucket.newest = link.older;
        if (bucket.newest == None)
            EraseBucket(bucket);
    }

    /// The greatest position with this hash that `matches`, or None.
    template <class Matches> uint32_t FindLast(std::size_t hash, Matches&& matches) const
    {
        if (_buckets.empty())
            return None;
        const uint32_t fingerprint = Fingerprint(hash);
        const std::size_t mask = _buckets.size() - 1;
        for (std::size_t index = fingerprint & mask; _buckets[index].newest != None; index = (index + 1) & mask)
        {
            if (_buckets[index].fingerprint != fingerprint)
                continue;
            for (uint32_t position = _buckets[index].newest; position != None; position = _links[position].older)
                if (matches(position))
                    return position;
            return None;
        }
        return None;
    }

    /// Number of entries.
    std::size_t Size() const { return _live; }

private:
    // One fingerprint and the newest position of its chain; empty while `newest` is None. Hashes that
    // share a fingerprint share the chain, which the caller's predicate tells apart.
    struct Bucket
    {
        uint32_t fingerprint = 0;
        uint32_t newest = None;
    };
    // The neighbours of a position in its chain.
    struct Link
    {
        uint32_t older = None;
        uint32_t newer = None;
    };

    // Hashes of neighbouring addresses differ in their low bits only: the multiplication spreads them.
    static uint32_t Fingerprint(std::size_t hash)
    {
        return static_cast<uint32_t>((static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> 32);
    }

    // The bucket of `fingerprint`, or the empty one where it would go.
    Bucket& BucketOf(uint32_t fingerprint)
    {
        const std::size_t mask = _buckets.size() - 1;
        std::size_t index = fingerprint & mask;
        while (_buckets[index].newest != None && _buckets[index].fingerprint != fingerprint)
            index = (index + 1) & mask;
        return _buckets[index];
    }

    // Linear probing without tombstones: later buckets of the run move back into the gap.
    void EraseBucket(Bucket& erased)
    {
        --_keys;
        const std::size_t mask = _buckets.size() - 1;
        auto gap = static_cast<std::size_t>(&erased - _buckets.data());
        for (std::size_t index = (gap + 1) & mask; _buckets[index].newest != None; index = (index + 1) & mask)
        {
            const std::size_t home = _buckets[index].fingerprint & mask;
            // Movable when its home does not lie in (gap, index], cyclically.
            if (((index - home) & mask) >= ((index - gap) & mask))
            {
                _buckets[gap] = _buckets[index];
                _buckets[index] = Bucket{};
                gap = index;
            }
        }
    }

    // At most half full keeps probe runs short.
    void Grow()
    {
        std::vector<Bucket> old = std::move(_buckets);
        _buckets.assign(std::bit_ceil(std::max<std::size_t>(32, (_keys + 1) * 3)), Bucket{});
        for (const Bucket& bucket : old)
            if (bucket.newest != None)
                BucketOf(bucket.fingerprint) = bucket;
    }

    std::vector<Bucket> _buckets;
    std::vector<Link> _links;
    std::size_t _keys = 0; // chains
    std::size_t _live = 0; // entries
};

} // namespace Engine
