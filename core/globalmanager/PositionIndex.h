#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Vesk::Core::GlobalManager
{

/// Where entries of a caller's list sit, found by identity in constant time: an open-addressing table of
/// positions keyed by the caller's hash. The entries stay in the caller's list; `matches(position)` tells
/// which stored position holds the identity asked for, so equal identities must give equal hashes.
/// Clear takes constant time and keeps the memory: a list refilled every frame allocates nothing once grown.
class PositionIndex
{
public:
    /// A position in the caller's list.
    using Position = std::uint32_t;

    /// The stored position of the identity of `hash` that `matches`, or null. The caller may overwrite it
    /// with another position of the same identity.
    template <class Matches> const Position* Find(std::size_t hash, Matches&& matches) const
    {
        if (_buckets.empty())
            return nullptr;
        const std::uint32_t fingerprint = Fingerprint(hash);
        for (std::size_t index = Home(fingerprint);; index = (index + 1) & (_buckets.size() - 1))
        {
            const Bucket& bucket = _buckets[index];
            if (bucket.stamp != _stamp)
                return nullptr;
            if (bucket.position != Erased && bucket.fingerprint == fingerprint && matches(bucket.position))
                return &bucket.position;
        }
    }
    template <class Matches> Position* Find(std::size_t hash, Matches&& matches)
    {
        return const_cast<Position*>(std::as_const(*this).Find(hash, std::forward<Matches>(matches)));
    }

    /// Stores `position` for `hash`; the caller makes sure that identity is not stored yet.
    void Insert(std::size_t hash, Position position)
    {
        FindOrInsert(hash, [](Position) { return false; }, position);
    }

    /// Find, and when nothing matches, stores `position` for `hash` and answers null: one probe for both.
    template <class Matches> Position* FindOrInsert(std::size_t hash, Matches&& matches, Position position)
    {
        if ((_used + 1) * 2 > _buckets.size())
            Rebuild();
        const std::uint32_t fingerprint = Fingerprint(hash);
        Bucket* reusable = nullptr;
        std::size_t index = Home(fingerprint);
        for (;; index = (index + 1) & (_buckets.size() - 1))
        {
            Bucket& bucket = _buckets[index];
            if (bucket.stamp != _stamp)
                break;
            if (bucket.position == Erased)
            {
                if (reusable == nullptr)
                    reusable = &bucket;
            }
            else if (bucket.fingerprint == fingerprint && matches(bucket.position))
                return &bucket.position;
        }
        if (reusable == nullptr)
        {
            reusable = &_buckets[index];
            ++_used; // an erased bucket was counted already
        }
        *reusable = Bucket{position, fingerprint, _stamp};
        ++_count;
        return nullptr;
    }

    /// Replaces every stored position by `map(position)`.
    template <class Map> void Remap(Map&& map)
    {
        for (Bucket& bucket : _buckets)
        {
            if (bucket.stamp == _stamp && bucket.position != Erased)
                bucket.position = map(bucket.position);
        }
    }

    /// Forgets a position that Find answered.
    void Erase(Position* stored)
    {
        *stored = Erased;
        --_count;
    }

    /// Forgets every position.
    void Clear()
    {
        _used = 0;
        _count = 0;
        if (++_stamp == 0)
        {
            // The stamp went round: no old bucket may look current.
            for (Bucket& bucket : _buckets)
                bucket.stamp = 0;
            _stamp = 1;
        }
    }

    /// Whether the table is far larger than what it holds (it never shrinks), so that Remap, which walks
    /// the whole table, costs more than clearing it and inserting anew.
    bool IsOversized() const { return _buckets.size() > MinBuckets && _count * 8 < _buckets.size(); }

    /// The number of stored positions.
    std::size_t Count() const { return _count; }

private:
    struct Bucket
    {
        Position position;
        std::uint32_t fingerprint; // the high half of the mixed hash; its top bits pick the home bucket
        std::uint32_t stamp;       // current when equal to _stamp; every other bucket is empty
    };

    static constexpr Position Erased = UINT32_MAX;
    static constexpr std::size_t MinBuckets = 16;

    // Spreads pointer-like hashes (aligned, clustered) over all bits.
    static std::uint32_t Fingerprint(std::size_t hash)
    {
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> 32);
    }

    std::size_t Home(std::uint32_t fingerprint) const { return fingerprint >> _shift; }

    // At most half the buckets in use keeps probes short; after a rebuild less than that are, so the next
    // rebuild is many inserts away.
    static std::size_t SizeFor(std::size_t count)
    {
        std::size_t size = MinBuckets;
        while ((count + 1) * 16 > size * 7)
            size *= 2;
        return size;
    }

    // Drops the erased buckets and grows when needed.
    void Rebuild()
    {
        std::vector<Bucket> old(SizeFor(_count), Bucket{Erased, 0, 0}); // allocated before anything changes
        old.swap(_buckets);
        const std::uint32_t oldStamp = _stamp;
        _stamp = 1;
        _shift = 32;
        for (std::size_t bits = _buckets.size(); bits > 1; bits /= 2)
            --_shift;
        _used = 0;
        _count = 0;
        for (const Bucket& bucket : old)
        {
            if (bucket.stamp != oldStamp || bucket.position == Erased)
                continue;
            std::size_t index = Home(bucket.fingerprint);
            while (_buckets[index].stamp == _stamp)
                index = (index + 1) & (_buckets.size() - 1);
            _buckets[index] = Bucket{bucket.position, bucket.fingerprint, _stamp};
            ++_used;
            ++_count;
        }
    }

    std::vector<Bucket> _buckets;
    std::size_t _used = 0;  // current buckets, erased ones included
    std::size_t _count = 0; // current buckets holding a position
    std::uint32_t _stamp = 1;
    unsigned _shift = 32;
};

} // namespace Vesk::Core::GlobalManager
