#pragma once

// The object type of Engine::Json: members keep their insertion order (formats rely on it: "$type" first, members in
// definition order) and a hash index makes finding and adding a member constant-time on average.

#include <algorithm>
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
    // Members live in their own nodes so that growing the order vector moves pointers, never keys or values.
    using Node = std::unique_ptr<value_type>;
    using NodeIterator = typename std::vector<Node>::const_iterator;

    template <class K> static constexpr bool IsKeyLike = std::is_convertible_v<const K&, std::string_view>;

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
        Iterator(const Iterator<OtherConst>& other) noexcept : _node(other._node)
        {
        }

        reference operator*() const { return **_node; }
        pointer operator->() const { return _node->get(); }
        Iterator& operator++()
        {
            ++_node;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++_node;
            return before;
        }
        Iterator& operator--()
        {
            --_node;
            return *this;
        }
        Iterator operator--(int)
        {
            Iterator before = *this;
            --_node;
            return before;
        }
        friend bool operator==(const Iterator& lhs, const Iterator& rhs) noexcept { return lhs._node == rhs._node; }

    private:
        friend class OrderedHashMap;
        friend class Iterator<true>;
        explicit Iterator(NodeIterator node) noexcept : _node(node) {}

        NodeIterator _node{};
    };

    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    OrderedHashMap() noexcept = default;
    explicit OrderedHashMap(const Allocator& /*allocator*/) noexcept {}
    /// Adds the pairs in order; of repeated keys the first one stays (as insert does).
    template <std::input_iterator InputIt>
    OrderedHashMap(InputIt first, InputIt last, const Allocator& /*allocator*/ = Allocator())
    {
        insert(first, last);
    }
    OrderedHashMap(std::initializer_list<value_type> init, const Allocator& /*allocator*/ = Allocator())
    {
        insert(init.begin(), init.end());
    }

    OrderedHashMap(const OrderedHashMap& other) : _slots(other._slots)
    {
        _nodes.reserve(other._nodes.size());
        for (const Node& node : other._nodes)
            _nodes.push_back(std::make_unique<value_type>(*node));
    }
    OrderedHashMap(OrderedHashMap&& other) noexcept
        : _nodes(std::exchange(other._nodes, {})), _slots(std::exchange(other._slots, {}))
    {
    }
    OrderedHashMap& operator=(const OrderedHashMap& other)
    {
        if (this != &other)
            *this = OrderedHashMap(other);
        return *this;
    }
    OrderedHashMap& operator=(OrderedHashMap&& other) noexcept
    {
        if (this != &other)
        {
            _nodes = std::exchange(other._nodes, {});
            _slots = std::exchange(other._slots, {});
        }
        return *this;
    }
    ~OrderedHashMap() = default;

    iterator begin() noexcept { return iterator(_nodes.cbegin()); }
    iterator end() noexcept { return iterator(_nodes.cend()); }
    const_iterator begin() const noexcept { return const_iterator(_nodes.cbegin()); }
    const_iterator end() const noexcept { return const_iterator(_nodes.cend()); }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    bool empty() const noexcept { return _nodes.empty(); }
    size_type size() const noexcept { return _nodes.size(); }
    /// Slots hold 32-bit positions.
    size_type max_size() const noexcept { return std::numeric_limits<uint32_t>::max() - 1; }

    void clear() noexcept
    {
        _nodes.clear();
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
            return {iterator(_nodes.cbegin() + static_cast<difference_type>(position)), false};
        if (_nodes.size() >= max_size())
            throw std::length_error("OrderedHashMap is full");
        Node node = std::make_unique<value_type>(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                                                 std::forward_as_tuple(std::forward<Args>(args)...));
        // Grow the index before the node is listed: if either allocation throws, nothing has changed.
        ReserveSlots(_nodes.size() + 1);
        _nodes.push_back(std::move(node));
        if (!_slots.empty())
            PlaceInSlot(_nodes.size() - 1, indexed ? hash : Hash(_nodes.back()->first));
        return {iterator(std::prev(_nodes.cend())), true};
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
        return iterator(NodeAt(key));
    }
    template <class K>
    requires IsKeyLike<K>
    const_iterator find(const K& key) const
    {
        return const_iterator(NodeAt(key));
    }
    template <class K>
    requires IsKeyLike<K>
    size_type count(const K& key) const
    {
        return NodeAt(key) == _nodes.cend() ? 0 : 1;
    }

    /// Removes the members in [first, last) and answers the one after them; O(n) (later members move up).
    iterator erase(const_iterator first, const_iterator last)
    {
        const auto from = static_cast<size_t>(first._node - _nodes.cbegin());
        const auto to = static_cast<size_t>(last._node - _nodes.cbegin());
        if (from == to)
            return iterator(first._node);
        if (_nodes.size() - (to - from) <= LINEAR_LIMIT)
            _slots.clear();
        else if (!_slots.empty())
        {
            for (size_t position = from; position < to; ++position)
                RemoveSlot(position);
            if (to < _nodes.size())
            {
                // Members after the range move up (branch-free: which slots hold them is unpredictable).
                const auto lastRemoved = static_cast<uint32_t>(to);
                const auto removed = static_cast<uint32_t>(to - from);
                for (Slot& slot : _slots)
                    slot.Entry -= slot.Entry > lastRemoved ? removed : 0;
            }
        }
        _nodes.erase(first._node, last._node);
        return iterator(_nodes.cbegin() + static_cast<difference_type>(from));
    }
    iterator erase(const_iterator position) { return erase(position, std::next(position)); }
    template <class K>
    requires IsKeyLike<K>
    size_type erase(const K& key)
    {
        const NodeIterator node = NodeAt(key);
        if (node == _nodes.cend())
            return 0;
        erase(const_iterator(node));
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

    static size_t Hash(std::string_view key) noexcept { return std::hash<std::string_view>{}(key); }
    static uint32_t TagOf(size_t hash) noexcept { return static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 32); }

    template <class K> NodeIterator NodeAt(const K& key) const
    {
        const std::string_view view(key);
        const size_t position = Find(view, _slots.empty() ? 0 : Hash(view));
        return position == NOT_FOUND ? _nodes.cend() : _nodes.cbegin() + static_cast<difference_type>(position);
    }

    size_t Find(std::string_view key, size_t hash) const noexcept
    {
        if (_slots.empty())
        {
            for (size_t position = 0; position < _nodes.size(); ++position)
                if (std::string_view(_nodes[position]->first) == key)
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
            if (slot.Tag == tag && std::string_view(_nodes[slot.Entry - 1]->first) == key)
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

    size_t HomeOf(size_t position) const noexcept { return Hash(_nodes[position]->first) & (_slots.size() - 1); }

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
        for (size_t position = 0; position < _nodes.size(); ++position)
            PlaceInSlot(position, Hash(_nodes[position]->first));
    }

    std::vector<Node> _nodes; // insertion order
    std::vector<Slot> _slots; // empty while the object is small enough to scan
};

} // namespace Engine
