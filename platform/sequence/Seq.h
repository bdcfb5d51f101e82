#pragma once

#include "platform/diagnostics/Exceptions.h"
#include "platform/sequence/Generator.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine
{

/// A re-walkable lazy sequence. It holds a factory of passes: making a Seq reads nothing, and every
/// walk (range-for, ToVector, Count, ...) starts a fresh pass, so lazy filters rerun on each walk.
/// Elements are copied out of the pass one at a time.
template <class T> class Seq
{
public:
    /// One pass: each call answers the next element, or nothing at the end.
    using Cursor = std::function<std::optional<T>()>;
    /// Makes a fresh pass.
    using Factory = std::function<Cursor()>;

    /// Walks the elements of one pass with a range-for.
    class Iterator
    {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        Iterator() = default;

        /// The current element.
        const T& operator*() const { return *_current; }
        /// The current element's members.
        const T* operator->() const { return &*_current; }
        /// Pulls the next element.
        Iterator& operator++()
        {
            _current = (*_cursor)();
            return *this;
        }
        /// Pulls the next element.
        void operator++(int) { ++*this; }
        /// True at the end of the pass.
        friend bool operator==(const Iterator& iterator, std::default_sentinel_t) { return !iterator._current; }

    private:
        explicit Iterator(Cursor cursor) : _cursor(std::make_shared<Cursor>(std::move(cursor))) { ++*this; }

        std::shared_ptr<Cursor> _cursor;
        std::optional<T> _current;

        friend class Seq;
    };

    /// The empty sequence.
    Seq() = default;
    /// A sequence whose walks are passes made by `makePass`.
    explicit Seq(Factory makePass) : _makePass(std::move(makePass)) {}

    /// A sequence walking a fresh generator from `makeGenerator` (a callable answering Generator<T>)
    /// on every walk. Make the generator from a coroutine function taking its inputs by value.
    template <class MakeGenerator> static Seq FromGenerator(MakeGenerator makeGenerator)
    {
        return Seq([makeGenerator]() -> Cursor {
            auto generator = std::make_shared<Generator<T>>(makeGenerator());
            return [generator] { return generator->Next(); };
        });
    }
    /// A sequence over the current contents of `container`, read when each walk reaches them.
    /// The container must outlive every walk.
    template <class Container> static Seq FromView(const Container& container)
    {
        const Container* source = &container;
        return Seq([source]() -> Cursor {
            auto position = std::make_shared<typename Container::const_iterator>(source->begin());
            return [source, position]() -> std::optional<T> {
                if (*position == source->end())
                    return std::nullopt;
                return T(*(*position)++);
            };
        });
    }
    /// A sequence over its own copy of `values`.
    static Seq FromVector(std::vector<T> values)
    {
        auto owned = std::make_shared<const std::vector<T>>(std::move(values));
        return Seq([owned]() -> Cursor {
            std::size_t index = 0;
            return [owned, index]() mutable -> std::optional<T> {
                if (index >= owned->size())
                    return std::nullopt;
                return (*owned)[index++];
            };
        });
    }
    /// A sequence of the given elements.
    static Seq Of(std::initializer_list<T> values) { return FromVector(std::vector<T>(values)); }

    /// Starts a fresh pass.
    Iterator begin() const
    {
        return Iterator(_makePass ? _makePass() : Cursor([] { return std::optional<T>(); }));
    }
    /// The end of any pass.
    std::default_sentinel_t end() const { return {}; }

    /// The elements for which `predicate` holds, lazily (the predicate runs again on every walk).
    template <class Predicate> Seq Where(Predicate predicate) const
    {
        Seq source = *this;
        return Seq([source, predicate]() -> Cursor {
            Cursor inner = source.MakePass();
            return [inner, predicate]() -> std::optional<T> {
                for (std::optional<T> item = inner(); item; item = inner())
                {
                    if (predicate(*item))
                        return item;
                }
                return std::nullopt;
            };
        });
    }
    /// Each element mapped by `selector`, lazily.
    template <class Selector> auto Select(Selector selector) const
    {
        using Result = std::decay_t<std::invoke_result_t<Selector&, const T&>>;
        Seq source = *this;
        return Seq<Result>([source, selector]() -> typename Seq<Result>::Cursor {
            Cursor inner = source.MakePass();
            return [inner, selector]() -> std::optional<Result> {
                std::optional<T> item = inner();
                if (!item)
                    return std::nullopt;
                return selector(*item);
            };
        });
    }
    /// This sequence's elements, then `next`'s, lazily.
    Seq Concat(Seq next) const
    {
        Seq first = *this;
        return Seq([first, next]() -> Cursor {
            auto current = std::make_shared<Cursor>(first.MakePass());
            auto inFirst = std::make_shared<bool>(true);
            return [current, inFirst, next]() -> std::optional<T> {
                std::optional<T> item = (*current)();
                if (!item && *inFirst)
                {
                    *inFirst = false;
                    *current = next.MakePass();
                    item = (*current)();
                }
                return item;
            };
        });
    }

    /// Walks once and collects the elements.
    std::vector<T> ToVector() const
    {
        std::vector<T> items;
        Cursor cursor = MakePass();
        for (std::optional<T> item = cursor(); item; item = cursor())
            items.push_back(std::move(*item));
        return items;
    }
    /// True when a walk yields at least one element (reads at most one).
    bool Any() const { return MakePass()().has_value(); }
    /// True when some element satisfies `predicate` (stops at the first).
    template <class Predicate> bool Any(Predicate predicate) const { return Where(std::move(predicate)).Any(); }
    /// Walks once and counts the elements.
    int Count() const
    {
        int count = 0;
        Cursor cursor = MakePass();
        while (cursor())
            ++count;
        return count;
    }
    /// The first element; InvalidOperationException "Sequence contains no elements." when empty.
    T First() const
    {
        std::optional<T> item = MakePass()();
        if (!item)
            throw InvalidOperationException("Sequence contains no elements.");
        return std::move(*item);
    }
    /// The first element, or `fallback` when empty.
    T FirstOrDefault(T fallback = T()) const
    {
        std::optional<T> item = MakePass()();
        return item ? std::move(*item) : std::move(fallback);
    }

    /// A fresh pass (the building block of the helpers above).
    Cursor MakePass() const
    {
        if (!_makePass)
            return [] { return std::optional<T>(); };
        return _makePass();
    }

private:
    Factory _makePass;
};

} // namespace Engine
