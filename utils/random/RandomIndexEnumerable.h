#pragma once

// Indices 0 .. length - 1 in random order, drawn without replacement, one draw per index.

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "utils/random/IRandom.h"

namespace Vesk::Utils::Helpers::Random
{

namespace RandomHelper
{
/// The shared default source (declared here for the enumerators; see RandomHelper.h).
const std::shared_ptr<IRandom>& GlobalRng();
} // namespace RandomHelper

/// Walks a random order of the indices below a length: int indices (RandomIndexEnumerator) or unsigned 16-bit ones
/// (RandomUshortIndexEnumerator, at most 65,535 indices).
template <class TIndex> class BasicRandomIndexEnumerator
{
public:
    /// Over the indices below length (none when length < 1), drawing from rng (GlobalRng when missing).
    BasicRandomIndexEnumerator(TIndex length, std::shared_ptr<IRandom> rng)
        : _restLength(length), _current(0), _rng(rng ? std::move(rng) : RandomHelper::GlobalRng())
    {
        if (length >= 1)
            Fill(static_cast<size_t>(length));
    }

    /// Draws the next index; false once every index was given.
    bool MoveNext()
    {
        if (_restLength <= 0)
            return false;
        const int32_t drawn = _rng->NextInt(0, static_cast<int32_t>(_restLength));
        // A source that breaks its range must not index outside the table.
        const auto k = static_cast<size_t>(
            drawn < 0 ? 0
                      : (drawn >= static_cast<int32_t>(_restLength) ? static_cast<int32_t>(_restLength) - 1 : drawn));
        _current = _indices[k];
        _restLength = static_cast<TIndex>(_restLength - 1);
        _indices[k] = _indices[static_cast<size_t>(_restLength)];
        return true;
    }

    /// The index of the last MoveNext.
    TIndex Current() const { return _current; }

    /// Starts again over the whole table.
    void Reset()
    {
        Fill(_indices.size());
        _restLength = static_cast<TIndex>(_indices.size());
        _current = 0;
    }

private:
    void Fill(size_t length)
    {
        _indices.resize(length);
        for (size_t i = 0; i < length; ++i)
            _indices[i] = static_cast<TIndex>(i);
    }

    TIndex _restLength;
    TIndex _current;
    std::vector<TIndex> _indices;
    std::shared_ptr<IRandom> _rng;
};

/// A re-walkable random order of the indices below a length: every walk (or GetEnumerator) is a fresh draw.
template <class TIndex> class BasicRandomIndexEnumerable
{
public:
    using Enumerator = BasicRandomIndexEnumerator<TIndex>;

    /// Range-for support: pulls one index per step.
    class Iterator
    {
    public:
        using value_type = TIndex;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        /// The current index.
        TIndex operator*() const { return _enumerator->Current(); }
        /// Draws the next index.
        Iterator& operator++()
        {
            _done = !_enumerator->MoveNext();
            return *this;
        }
        /// Draws the next index.
        void operator++(int) { ++*this; }
        /// True once every index was given.
        friend bool operator==(const Iterator& iterator, std::default_sentinel_t) { return iterator._done; }

    private:
        explicit Iterator(std::shared_ptr<Enumerator> enumerator) : _enumerator(std::move(enumerator)) { ++*this; }
        std::shared_ptr<Enumerator> _enumerator;
        bool _done = true;
        friend class BasicRandomIndexEnumerable;
    };

    /// Keeps the length and the source (none = GlobalRng, read when an enumerator is made).
    BasicRandomIndexEnumerable(TIndex length, std::shared_ptr<IRandom> rng) : _length(length), _rng(std::move(rng)) {}

    /// A fresh enumerator.
    Enumerator GetEnumerator() const { return Enumerator(_length, _rng); }
    /// Starts a fresh walk.
    Iterator begin() const { return Iterator(std::make_shared<Enumerator>(_length, _rng)); }
    /// The end of any walk.
    std::default_sentinel_t end() const { return {}; }

private:
    TIndex _length;
    std::shared_ptr<IRandom> _rng;
};

/// Random order of int indices.
using RandomIndexEnumerable = BasicRandomIndexEnumerable<int32_t>;
/// Random order of unsigned 16-bit indices.
using RandomUshortIndexEnumerable = BasicRandomIndexEnumerable<uint16_t>;
/// Enumerator of RandomIndexEnumerable.
using RandomIndexEnumerator = BasicRandomIndexEnumerator<int32_t>;
/// Enumerator of RandomUshortIndexEnumerable.
using RandomUshortIndexEnumerator = BasicRandomIndexEnumerator<uint16_t>;

} // namespace Vesk::Utils::Helpers::Random
