#pragma once

// The object type of Engine::Json: members keep their insertion order (formats rely on it: "$type" first, members in
// definition order) and a hash index makes finding and adding a member constant-time on average.

#include <algorithm>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine
{

/// An insertion-ordered map with string-like keys, shaped as nlohmann::basic_json expects of its object type.
/// Iterators walk in insertion order; adding a member invalidates iterators but never references to other members.
/// Erasing keeps the order of the rest and costs O(n). Lookups take anything convertible to std::string_view.
/// The first members are kept inside the map itself: moving a map rebuilds those (their keys copied), so references
/// to them do not carry over to the map moved into.
/// The comparator parameter is ignored (order is insertion order); only the default allocator is supported.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class OrderedHashMap
{
public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<const Key, T>;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = value_type&;
    using const_reference = const value_type&;
    using allocator_type = Allocator;

    static_assert(std::is_convertible_v<const Key&, std::string_view>, "keys must be viewable as std::string_view");
    static_assert(std::is_same_v<Allocator, std::allocator<value_type>>, "only the default allocator is supported");

    /// Transparent key equality; nlohmann also reads it to decide which key types its lookups pass through.
    struct key_compare
    {
        using is_transparent = void;
        bool operator()(std::string_view lhs, std::string_view rhs) const noexcept { return lhs == rhs; }
    };

private:
    template <class K> static constexpr bool IsKeyLike = std::is_convertible_v<const K&, std::string_view>;
    // The members in insertion order, by address (members never move while they belong to the map).
    using OrderIterator = value_type* const*;

public:
    /// Walks the members in insertion order.
    template <bool IsConst> class Iterator
    {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = OrderedHashMap::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<IsConst, const value_type*, value_type*>;
        using reference = std::conditional_t<IsConst, const value_type&, value_type&>;

        Iterator() = default;
        /// A mutable iterator converts to a const one.
        template <bool OtherConst>
        requires(IsConst && !OtherConst)
        Iterator(const Iterator<OtherConst>& other) noexcept : _member(other._member)
        {
        }

        reference operator*() const { return **_member; }
        pointer operator->() const { return *_member; }
        Iterator& operator++()
        {
            ++_member;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++_member;
            return before;
        }
        Iterator& operator--()
        {
            --_member;
            return *this;
        }
        Iterator operator--(int)
        {
            Iterator before = *this;
            --_member;
            return before;
        }
        friend bool operator==(const Iterator& lhs, const Iterator& rhs) noexcept { return lhs._member == rhs._member; }

    private:
        friend class OrderedHashMap;
        friend class Iterator<true>;
        explicit Iterator(OrderIterator member) noexcept : _member(member) {}

        OrderIterator _member = nullptr;
    };

    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    OrderedHashMap() noexcept {}
    explicit OrderedHashMap(const Allocator& /*allocator*/) noexcept {}
    /// Adds the pairs in order; of repeated keys the first one stays (as insert does).
    template <std::input_iterator InputIt>
    OrderedHashMap(InputIt first, InputIt last, const Allocator& /*allocator*/ = Allocator()) : OrderedHashMap()
    {
        insert(first, last);
    }
    OrderedHashMap(std::initializer_list<value_type> init, const Allocator& /*allocator*/ = Allocator())
        : OrderedHashMap()
    {
        insert(init.begin(), init.end());
    }

    OrderedHashMap(const OrderedHashMap& other) : OrderedHashMap()
    {
        ReserveOrder(other._size);
        for (size_t position = 0; position < other._size; ++position)
            _order[_size++] = NewMember(*other._order[position]);
        _slots = other._slots;
    }
    /// Members kept inside `other` are copied by key and moved by value; the rest are taken over. `other` is left
    /// empty.
    OrderedHashMap(OrderedHashMap&& other) : OrderedHashMap() { TakeFrom(other); }
    OrderedHashMap& operator=(const OrderedHashMap& other)
    {
        if (this != &other)
            *this = OrderedHashMap(other);
        return *this;
    }
    OrderedHashMap& operator=(OrderedHashMap&& other)
    {
        if (this != &other)
        {
            Release();
            TakeFrom(other);
        }
        return *this;
    }
    ~OrderedHashMap() { Release(); }

    iterator begin() noexcept { return iterator(_order); }
    iterator end() noexcept { return iterator(_order + _size); }
    const_iterator begin() const noexcept { return const_iterator(_order); }
    const_iterator end() const noexcept { return const_iterator(_order + _size); }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    bool empty() const noexcept { return _size == 0; }
    size_type size() const noexcept { return _size; }
    /// Slots hold 32-bit positions.
    size_type max_size() const noexcept { return std::numeric_limits<uint32_t>::max() - 1; }

    void clear() noexcept
    {
        for (size_t position = 0; position < _size; ++position)
            FreeMember(_order[position]);
        _size = 0;
        _slots.clear();
    }

    /// Adds key with a value built from args unless the key is present; answers the member and whether it was added.
    template <class K, class... Args>
    requires IsKeyLike<K>
    std::pair<iterator, bool> emplace(K&& key, Args&&... args)
    {
        const bool indexed = !_slots.empty();
        const size_t hash = indexed ? Hash(key) : 0;
        if (const size_t position = Find(key, hash); position != NOT_FOUND)
            return {iterator(_order + position), false};
        if (_size >= max_size())
            throw std::length_error("OrderedHashMap is full");
        // Room in the order and the index first, then the member: if anything throws, nothing has changed.
        ReserveOrder(_size + 1);
        ReserveSlots(_size + 1);
        value_type* member = NewMember(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                                       std::forward_as_tuple(std::forward<Args>(args)...));
        _order[_size++] = member;
        if (!_slots.empty())
            PlaceInSlot(_size - 1, indexed ? hash : Hash(member->first));
        return {iterator(_order + _size - 1), true};
    }

    /// The value of key, added as a default value when missing.
    template <class K>
    requires IsKeyLike<K>
    T& operator[](K&& key)
    {
        return emplace(std::forward<K>(key)).first->second;
    }

    std::pair<iterator, bool> insert(const value_type& value) { return emplace(value.first, value.second); }
    std::pair<iterator, bool> insert(value_type&& value) { return emplace(value.first, std::move(value.second)); }
    /// Adds each pair whose key is not present yet.
    template <std::input_iterator InputIt> void insert(InputIt first, InputIt last)
    {
        for (; first != last; ++first)
            emplace((*first).first, (*first).second);
    }

    template <class K>
    requires IsKeyLike<K>
    iterator find(const K& key)
    {
        return iterator(MemberAt(key));
    }
    template <class K>
    requires IsKeyLike<K>
    const_iterator find(const K& key) const
    {
        return const_iterator(MemberAt(key));
    }
    template <class K>
    requires IsKeyLike<K>
    size_type count(const K& key) const
    {
        return MemberAt(key) == _order + _size ? 0 : 1;
    }

    /// Removes the members in [first, last) and answers the one after them; O(n) (later members move up).
    iterator erase(const_iterator first, const_iterator last)
    {
        const auto from = static_cast<size_t>(first._member - _order);
        const auto to = static_cast<size_t>(last._member - _order);
        if (from == to)
            return iterator(_order + from);
        if (_size - (to - from) <= LINEAR_LIMIT)
            _slots.clear();
        else if (!_slots.empty())
        {
            for (size_t position = from; position < to; ++position)
                RemoveSlot(position);
            if (to < _size)
            {
                // Members after the range move up (branch-free: which slots hold them is unpredictable).
                const auto lastRemoved = static_cast<uint32_t>(to);
                const auto removed = static_cast<uint32_t>(to - from);
                for (Slot& slot : _slots)
                    slot.Entry -= slot.Entry > lastRemoved ? removed : 0;
            }
        }
        for (size_t position = from; position < to; ++position)
            FreeMember(_order[position]);
        std::copy(_order + to, _order + _size, _order + from);
        _size -= to - from;
        return iterator(_order + from);
    }
    iterator erase(const_iterator position) { return erase(position, std::next(position)); }
    template <class K>
    requires IsKeyLike<K>
    size_type erase(const K& key)
    {
        value_type* const* member = MemberAt(key);
        if (member == _order + _size)
            return 0;
        erase(const_iterator(member));
        return 1;
    }

    /// Same members in the same order.
    friend bool operator==(const OrderedHashMap& lhs, const OrderedHashMap& rhs) noexcept
    {
        return std::equal(lhs.begin(), lhs.end(), rhs.begin(), rhs.end());
    }
    /// Members compared pairwise in order.
    friend auto operator<=>(const OrderedHashMap& lhs, const OrderedHashMap& rhs) noexcept
    {
        return std::lexicographical_compare_three_way(lhs.begin(), lhs.end(), rhs.begin(), rhs.end());
    }

private:
    // A slot of the open-addressed index: the member's position + 1 (0 = empty) and the upper half of its hash,
    // which rules out most other keys without touching their nodes.
    struct Slot
    {
        uint32_t Entry = 0;
        uint32_t Tag = 0;
    };

    static constexpr size_t NOT_FOUND = std::numeric_limits<size_t>::max();
    // Small objects (most of them) are scanned: no index to allocate, and a few short compares beat hashing.
    static constexpr size_t LINEAR_LIMIT = 8;
    // The first members live inside the map, so that a small object is one allocation; later ones get nodes of
    // their own. A member never moves while it belongs to the map.
    static constexpr uint32_t INLINE_MEMBERS = 2;
    // The room for them is fixed in bytes, sized for members of the engine's JSON type, since the member type is
    // still incomplete where that type declares its objects; a larger member type gets fewer inline members.
    static constexpr size_t INLINE_BYTES = 96;
    static constexpr uint32_t InlineCapacity() noexcept
    {
        static_assert(alignof(value_type) <= alignof(std::max_align_t));
        return static_cast<uint32_t>(std::min<size_t>(INLINE_MEMBERS, INLINE_BYTES / sizeof(value_type)));
    }
    static constexpr uint8_t FullInline() noexcept { return static_cast<uint8_t>((1u << InlineCapacity()) - 1); }

    static size_t Hash(std::string_view key) noexcept { return std::hash<std::string_view>{}(key); }
    static uint32_t TagOf(size_t hash) noexcept { return static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 32); }

    value_type* InlineSlot(uint32_t index) noexcept
    {
        return reinterpret_cast<value_type*>(_inline + static_cast<size_t>(index) * sizeof(value_type));
    }
    // The inline slot holding `member`, or INLINE_MEMBERS for a member in a node of its own.
    uint32_t InlineIndexOf(const value_type* member) const noexcept
    {
        const auto address = reinterpret_cast<std::uintptr_t>(member);
        const auto first = reinterpret_cast<std::uintptr_t>(_inline);
        if (address < first || address >= first + sizeof(_inline))
            return INLINE_MEMBERS;
        return static_cast<uint32_t>((address - first) / sizeof(value_type));
    }

    // A new member, in a free inline slot when there is one.
    template <class... Args> value_type* NewMember(Args&&... args)
    {
        if (_inlineUsed != FullInline())
        {
            const auto index = static_cast<uint32_t>(std::countr_one(_inlineUsed));
            value_type* member = std::construct_at(InlineSlot(index), std::forward<Args>(args)...);
            _inlineUsed = static_cast<uint8_t>(_inlineUsed | (1u << index));
            return member;
        }
        return std::make_unique<value_type>(std::forward<Args>(args)...).release();
    }
    void FreeMember(value_type* member) noexcept
    {
        const uint32_t index = InlineIndexOf(member);
        if (index == INLINE_MEMBERS)
        {
            delete member;
            return;
        }
        std::destroy_at(member);
        _inlineUsed = static_cast<uint8_t>(_inlineUsed & ~(1u << index));
    }

    // Room for `count` members in the order.
    void ReserveOrder(size_t count)
    {
        if (count <= _capacity)
            return;
        size_t capacity = _capacity * 2;
        while (capacity < count)
            capacity *= 2;
        auto grown = std::make_unique<value_type*[]>(capacity);
        std::copy(_order, _order + _size, grown.get());
        if (_order != _inlineOrder)
            delete[] _order;
        _order = grown.release();
        _capacity = static_cast<uint32_t>(capacity);
    }

    // Frees every member and the order, leaving the map empty.
    void Release() noexcept
    {
        clear();
        if (_order != _inlineOrder)
            delete[] _order;
        _order = _inlineOrder;
        _capacity = INLINE_MEMBERS;
    }

    // Takes the members of `other` into this empty map, leaving `other` empty: nodes change hands, members kept
    // inside `other` are rebuilt here (key copied, value moved). If a copy throws, this map stays empty and `other`
    // keeps every member (some values moved from).
    void TakeFrom(OrderedHashMap& other)
    {
        const uint8_t taken = other._inlineUsed;
        uint32_t built = 0;
        try
        {
            for (uint32_t index = 0; index < INLINE_MEMBERS; ++index, built = index)
                if (taken & (1u << index))
                {
                    value_type& member = *other.InlineSlot(index);
                    std::construct_at(InlineSlot(index), member.first, std::move(member.second));
                }
        }
        catch (...)
        {
            for (uint32_t index = 0; index < built; ++index)
                if (taken & (1u << index))
                    std::destroy_at(InlineSlot(index));
            throw;
        }
        if (other._order == other._inlineOrder)
            std::copy(other._order, other._order + other._size, _inlineOrder);
        else
        {
            _order = std::exchange(other._order, other._inlineOrder);
            _capacity = std::exchange(other._capacity, INLINE_MEMBERS);
        }
        for (size_t position = 0; position < other._size; ++position)
        {
            const uint32_t index = other.InlineIndexOf(_order[position]);
            if (index != INLINE_MEMBERS)
            {
                std::destroy_at(_order[position]);
                _order[position] = InlineSlot(index);
            }
        }
        _size = std::exchange(other._size, 0);
        _inlineUsed = taken;
        other._inlineUsed = 0;
        _slots = std::exchange(other._slots, {});
    }

    template <class K> value_type* const* MemberAt(const K& key) const
    {
        const std::string_view view(key);
        const size_t position = Find(view, _slots.empty() ? 0 : Hash(view));
        return _order + (position == NOT_FOUND ? _size : position);
    }

    size_t Find(std::string_view key, size_t hash) const noexcept
    {
        if (_slots.empty())
        {
            for (size_t position = 0; position < _size; ++position)
                if (std::string_view(_order[position]->first) == key)
                    return position;
            return NOT_FOUND;
        }
        const size_t mask = _slots.size() - 1;
        const uint32_t tag = TagOf(hash);
        for (size_t index = hash & mask;; index = (index + 1) & mask)
        {
            const Slot slot = _slots[index];
            if (slot.Entry == 0)
                return NOT_FOUND;
            if (slot.Tag == tag && std::string_view(_order[slot.Entry - 1]->first) == key)
                return slot.Entry - 1;
        }
    }

    void PlaceInSlot(size_t position, size_t hash) noexcept
    {
        const size_t mask = _slots.size() - 1;
        size_t index = hash & mask;
        while (_slots[index].Entry != 0)
            index = (index + 1) & mask;
        _slots[index] = Slot{static_cast<uint32_t>(position + 1), TagOf(hash)};
    }

    size_t HomeOf(size_t position) const noexcept { return Hash(_order[position]->first) & (_slots.size() - 1); }

    // Empties the slot of the member at position and pulls later members of its probe run back into the gap, so
    // that every probe still reaches its member without passing an empty slot.
    void RemoveSlot(size_t position) noexcept
    {
        const size_t mask = _slots.size() - 1;
        size_t hole = HomeOf(position);
        while (_slots[hole].Entry != position + 1)
            hole = (hole + 1) & mask;
        for (size_t next = (hole + 1) & mask; _slots[next].Entry != 0; next = (next + 1) & mask)
        {
            const size_t home = HomeOf(_slots[next].Entry - 1);
            if (((next - home) & mask) >= ((next - hole) & mask))
            {
                _slots[hole] = _slots[next];
                hole = next;
            }
        }
        _slots[hole] = Slot{};
    }

    // Keeps the index at most half full, so probes stay short; builds it once the object outgrows a scan.
    void ReserveSlots(size_t count)
    {
        if (count <= LINEAR_LIMIT || count * 2 <= _slots.size())
            return;
        size_t capacity = 16;
        while (capacity < count * 2)
            capacity *= 2;
        std::vector<Slot> grown(capacity);
        _slots.swap(grown);
        for (size_t position = 0; position < _size; ++position)
            PlaceInSlot(position, Hash(_order[position]->first));
    }

    // The members in insertion order: the inline array while they fit, then an array of its own.
    value_type** _order = _inlineOrder;
    uint32_t _size = 0;
    uint32_t _capacity = INLINE_MEMBERS;
    // Bit i: inline slot i holds a member.
    uint8_t _inlineUsed = 0;
    value_type* _inlineOrder[INLINE_MEMBERS];
    alignas(std::max_align_t) unsigned char _inline[INLINE_BYTES];
    std::vector<Slot> _slots; // empty while the object is small enough to scan
};

} // namespace Engine
