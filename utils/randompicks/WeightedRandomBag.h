#pragma once

// Items with weights, picked at random with a chance proportional to their weight, with or without replacement.

#include <cmath>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/Object.h"
#include "utils/random/BaseWeightedRandomBag.h"
#include "utils/random/IRandom.h"

namespace Vesk::Utils::Helpers::Random
{

template <class T> class WeightedRandomBag : public BaseWeightedRandomBag
{
public:
    /// One item with its weight and the running total of the weights up to and including it.
    struct Entry
    {
        /// The sum of the weights of this entry and every entry before it.
        float AccumulatedWeight = 0.0f;
        /// The entry's own weight, unchanged.
        float Weight = 0.0f;
        /// The item.
        T Item{};

        /// Equal in all three fields (weights compare as values: NaN equals NaN).
        friend bool operator==(const Entry& a, const Entry& b)
        {
            auto SameFloat = [](float x, float y) { return x == y || (std::isnan(x) && std::isnan(y)); };
            return SameFloat(a.AccumulatedWeight, b.AccumulatedWeight) && SameFloat(a.Weight, b.Weight) &&
                   a.Item == b.Item;
        }
    };

    /// Picks from a new engine random source of its own.
    WeightedRandomBag() = default;
    /// Picks from `randomGenerator`; a missing one is replaced by an engine random source at the first pick.
    explicit WeightedRandomBag(std::shared_ptr<IRandom> randomGenerator)
        : BaseWeightedRandomBag(std::move(randomGenerator))
    {
    }
    /// Adds each value in order with its weight, skipping those the filter (when given) refuses.
    template <std::ranges::input_range Values>
    WeightedRandomBag(const Values& values, const WeightGetter<T>& weightGetter, const ValueFilter<T>& filter = nullptr)
    {
        AddFiltered(values, weightGetter, filter);
    }
    /// As above, picking from `randomGenerator`.
    template <std::ranges::input_range Values>
    WeightedRandomBag(std::shared_ptr<IRandom> randomGenerator, const Values& values,
                      const WeightGetter<T>& weightGetter, const ValueFilter<T>& filter = nullptr)
        : BaseWeightedRandomBag(std::move(randomGenerator))
    {
        AddFiltered(values, weightGetter, filter);
    }

    /// A bag of the items that `valueGetter` finds in the wrappers (missing wrappers skipped, items the filter
    /// refuses skipped), each weighted by `weightGetter` of its wrapper.
    template <class TWrapper, std::ranges::input_range Wrappers>
    static Engine::Ptr<WeightedRandomBag>
    GenerateFrom(const Wrappers& values, const ValueGetter<TWrapper, T>& valueGetter,
                 const WeightGetter<TWrapper>& weightGetter, const ValueFilter<T>& filter = nullptr)
    {
        auto bag = Engine::MakeObject<WeightedRandomBag>();
        bag->template AddWrapped<TWrapper>(values, valueGetter, weightGetter, filter);
        return bag;
    }
    /// As above, picking from `randomGenerator`.
    template <class TWrapper, std::ranges::input_range Wrappers>
    static Engine::Ptr<WeightedRandomBag> GenerateFrom(std::shared_ptr<IRandom> randomGenerator, const Wrappers& values,
                                                       const ValueGetter<TWrapper, T>& valueGetter,
                                                       const WeightGetter<TWrapper>& weightGetter,
                                                       const ValueFilter<T>& filter = nullptr)
    {
        auto bag = Engine::MakeObject<WeightedRandomBag>(std::move(randomGenerator));
        bag->template AddWrapped<TWrapper>(values, valueGetter, weightGetter, filter);
        return bag;
    }

    /// The number of entries.
    int32_t Count() const { return static_cast<int32_t>(_entries.size()); }
    /// The entries in the order they were added.
    const std::vector<Entry>& Entries() const { return _entries; }
    /// The total weight of the bag (0 when empty).
    float AccumulatedWeight() const { return _accumulatedWeight; }

    /// Appends the item with its weight (stored unchanged, also when zero, negative or NaN).
    void AddEntry(T item, float weight)
    {
        _accumulatedWeight += weight;
        _entries.push_back(Entry{_accumulatedWeight, weight, std::move(item)});
    }
    /// Adds each item with the weight at the same place of `weights`; extra weights are ignored, and the items
    /// beyond the last weight are not added.
    template <std::ranges::input_range Items, std::ranges::input_range Weights>
    void AddRange(const Items& items, const Weights& weights)
    {
        auto weight = std::ranges::begin(weights);
        const auto weightsEnd = std::ranges::end(weights);
        for (const auto& item : items)
        {
            if (weight == weightsEnd)
                return;
            AddEntry(item, static_cast<float>(*weight));
            ++weight;
        }
    }
    /// Adds each item in order with the weight the getter gives for it.
    template <std::ranges::input_range Items> void AddRange(const Items& items, const WeightGetter<T>& weightGetter)
    {
        for (const auto& item : items)
            AddEntry(item, weightGetter(item));
    }
    /// Removes the first entry equal to `entry` (nothing when none is), then recomputes every running total.
    void RemoveEntry(const Entry& entry)
    {
        for (auto position = _entries.begin(); position != _entries.end(); ++position)
            if (*position == entry)
            {
                _entries.erase(position);
                break;
            }
        RecomputeTotals();
    }
    /// Removes every entry; the random source stays.
    void Clear()
    {
        _entries.clear();
        _accumulatedWeight = 0.0f;
    }
    /// Removes the first entry holding an item equal to `item` (a missing item matches a missing one); whether
    /// one was found.
    bool TryRemoveEntry(const T& item)
    {
        for (size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i].Item == item)
            {
                _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
                RecomputeTotals();
                return true;
            }
        return false;
    }

    /// One weighted pick with replacement: true and the item, or false and the default value.
    bool TryGetRandom(T& result)
    {
        const int32_t winner = PickIndex();
        if (winner < 0)
        {
            result = T{};
            return false;
        }
        result = _entries[static_cast<size_t>(winner)].Item;
        return true;
    }
    /// TryGetRandom's item, or the default value when it fails.
    T GetRandom()
    {
        T result{};
        TryGetRandom(result);
        return result;
    }
    /// One weighted pick without replacement: as TryGetRandom, and the winner is removed.
    bool TryGetRandomAndRemove(T& result)
    {
        const int32_t winner = PickIndex();
        if (winner < 0)
        {
            result = T{};
            return false;
        }
        result = _entries[static_cast<size_t>(winner)].Item;
        _entries.erase(_entries.begin() + winner);
        RecomputeTotals();
        return true;
    }
    /// TryGetRandomAndRemove's item, or the default value when it fails.
    T GetRandomAndRemove()
    {
        T result{};
        TryGetRandomAndRemove(result);
        return result;
    }

private:
    template <class W>
    static constexpr bool IsNullable = std::is_pointer_v<W> || requires(const W& wrapper) {
        wrapper.get();
        wrapper.use_count();
    };

    template <class Values>
    void AddFiltered(const Values& values, const WeightGetter<T>& weightGetter, const ValueFilter<T>& filter)
    {
        for (const auto& value : values)
        {
            if (filter && !filter(value))
                continue;
            AddEntry(value, weightGetter(value));
        }
    }

    template <class TWrapper, class Wrappers>
    void AddWrapped(const Wrappers& values, const ValueGetter<TWrapper, T>& valueGetter,
                    const WeightGetter<TWrapper>& weightGetter, const ValueFilter<T>& filter)
    {
        for (const TWrapper& wrapper : values)
        {
            if constexpr (IsNullable<TWrapper>)
            {
                if (wrapper == nullptr)
                    continue;
            }
            T item = valueGetter(wrapper);
            if (filter && !filter(item))
                continue;
            AddEntry(std::move(item), weightGetter(wrapper));
        }
    }

    // The draw comes first, so a pick from an empty bag still consumes one value; -1 when nothing wins.
    int32_t PickIndex()
    {
        const float r = RandomGenerator()->Next();
        const float threshold = r * _accumulatedWeight;
        for (size_t i = 0; i < _entries.size(); ++i)
            if (threshold <= _entries[i].AccumulatedWeight)
                return static_cast<int32_t>(i);
        return -1;
    }

    void RecomputeTotals()
    {
        _accumulatedWeight = 0.0f;
        for (Entry& entry : _entries)
        {
            _accumulatedWeight += entry.Weight;
            entry.AccumulatedWeight = _accumulatedWeight;
        }
    }

    std::vector<Entry> _entries;
    float _accumulatedWeight = 0.0f;
};

} // namespace Vesk::Utils::Helpers::Random
