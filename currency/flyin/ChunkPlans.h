#pragma once

// How a gained amount is cut into the chunks that fly to a display. Both plans hand out the chunks one by one, so a
// large authored chunk count never allocates, and the chunks always add up to the whole amount: the fraction of a
// fractional amount travels with the last chunk.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "utils/arithmetic/Operator.h"

namespace Vesk::CurrencyFlyIn
{

/// The pocket-bound rule: chunks of ceiling(amount / desired count), the last one taking whatever is left below two
/// of them. A desired count below 1 counts as 1. For a fractional amount the rule runs on its whole part and the
/// fraction rides on the last chunk.
template <class T> class PocketChunkPlan
{
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, double>, "whole or fractional amounts");

public:
    /// No chunks.
    PocketChunkPlan() = default;
    /// The chunks of a positive `amount` (nothing for 0 or less, or for an amount that is not a number).
    PocketChunkPlan(T amount, int32_t desiredChunkCount)
    {
        if (!(amount > T{}))
            return;
        const double count = static_cast<double>(std::max<int32_t>(desiredChunkCount, 1));
        if constexpr (std::is_same_v<T, double>)
        {
            if (!std::isfinite(amount))
                return;
            _remaining = std::floor(amount);
            _fraction = amount - _remaining;
        }
        else
            _remaining = amount;
        // Exact in double for every int, so the ceiling never comes out one short.
        _minChunkSize = static_cast<T>(std::max(1.0, std::ceil(static_cast<double>(_remaining) / count)));
        _hasChunk = true;
    }

    /// The next chunk; false once every chunk was handed out.
    bool Next(T& chunk)
    {
        if (!_hasChunk)
            return false;
        // The whole rest when less than two chunks are left (also for an amount below 1 with only its fraction).
        if (_remaining - _minChunkSize < _minChunkSize)
        {
            chunk = _remaining + _fraction;
            _remaining = T{};
            _fraction = T{};
            _hasChunk = false;
            return true;
        }
        chunk = _minChunkSize;
        _remaining -= _minChunkSize;
        return true;
    }

    /// Whether a chunk is still to come.
    bool HasNext() const { return _hasChunk; }
    /// What the chunks still to come add up to.
    T Rest() const { return _hasChunk ? _remaining + _fraction : T{}; }

private:
    T _remaining{};
    T _fraction{};
    T _minChunkSize{};
    bool _hasChunk = false;
};

/// The multi-currency rule: count = max(floor(min(amount, desired count)), 1) chunks of floor(amount / count), the
/// overflow handed out one unit (or its last fraction) per chunk from the first on. Whatever overflow is left by
/// rounding goes with the last chunk.
template <class T> class GroupChunkPlan
{
    using Op = Utils::NumericUtils::Operator<>;

public:
    /// No chunks.
    GroupChunkPlan() = default;
    /// The chunks of a positive `amount`.
    GroupChunkPlan(T amount, int32_t desiredChunkCount)
    {
        if constexpr (!std::is_same_v<T, int32_t>)
            if (!std::isfinite(amount))
                return;
        if (Op::CompareTo<T>(amount, Op::Zero<T>()) <= 0)
            return;
        const T desired = Op::FromInt<T>(desiredChunkCount);
        const T count = Op::Max<T>(Op::Floor<T>(Op::Min<T>(amount, desired)), Op::One<T>());
        _count = static_cast<int32_t>(count);
        _baseChunk = Op::Floor<T>(Op::Divide<T>(amount, count));
        _overflow = Op::Subtract<T>(amount, Op::Multiply<T>(count, _baseChunk));
    }

    /// How many chunks the amount makes.
    int32_t Count() const { return _count; }
    /// Whether a chunk is still to come.
    bool HasNext() const { return _handedOut < _count; }

    /// The next chunk; false once every chunk was handed out.
    bool Next(T& chunk)
    {
        if (!HasNext())
            return false;
        chunk = _baseChunk;
        ++_handedOut;
        const T zero = Op::Zero<T>();
        if (!HasNext())
        {
            if (Op::CompareTo<T>(_overflow, zero) > 0)
                chunk = Op::Add<T>(chunk, _overflow);
            _overflow = zero;
            return true;
        }
        if (Op::CompareTo<T>(_overflow, zero) > 0)
        {
            const T step = Op::Min<T>(_overflow, Op::One<T>());
            chunk = Op::Add<T>(chunk, step);
            _overflow = Op::Subtract<T>(_overflow, step);
        }
        return true;
    }

    /// What the chunks still to come add up to.
    T Rest() const
    {
        if (!HasNext())
            return Op::Zero<T>();
        const T left = Op::Multiply<T>(_baseChunk, Op::FromInt<T>(_count - _handedOut));
        return Op::CompareTo<T>(_overflow, Op::Zero<T>()) > 0 ? Op::Add<T>(left, _overflow) : left;
    }

private:
    int32_t _count = 0;
    int32_t _handedOut = 0;
    T _baseChunk{};
    T _overflow{};
};

} // namespace Vesk::CurrencyFlyIn
