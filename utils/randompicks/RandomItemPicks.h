#pragma once

// The generic operations of RandomHelper over collections: uniform picks, pops, shuffles, weighted picks and
// picks without repetition. Each states which draws it makes, so a seeded source gives reproducible results.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/sequence/Seq.h"
#include "utils/random/IRandom.h"
#include "utils/random/RandomHelper.h"

namespace Vesk::Utils::Helpers::Random::RandomHelper
{

/// A list read by position: size() and operator[] (vector, array, span, deque).
template <class L>
concept ReadOnlyList = requires(const L& list, size_t index) {
    typename L::value_type;
    { list.size() } -> std::convertible_to<size_t>;
    list[index];
};

namespace PickDetail
{
/// The element type of a list.
template <class L> using Element = std::remove_cv_t<typename L::value_type>;

/// The source a "required" overload was given; NullReferenceException when it is missing.
inline IRandom& Required(const std::shared_ptr<IRandom>& rng)
{
    if (!rng)
        throw Engine::NullReferenceException();
    return *rng;
}
/// The given source, else the global one.
inline IRandom& OrGlobal(const std::shared_ptr<IRandom>& rng) { return rng ? *rng : *GlobalRng(); }

/// k < n drawn with NextInt(0, n); a source answering outside [0, n) is refused as an out-of-bounds index.
inline size_t DrawBelow(IRandom& rng, size_t n)
{
    const int32_t k = rng.NextInt(0, static_cast<int32_t>(n));
    if (k < 0 || static_cast<size_t>(k) >= n)
        throw Engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    return static_cast<size_t>(k);
}
/// k <= c drawn with NextInt(c + 1).
inline size_t DrawAtMost(IRandom& rng, size_t c)
{
    const int32_t k = rng.NextInt(static_cast<int32_t>(c) + 1);
    if (k < 0 || static_cast<size_t>(k) > c)
        throw Engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    return static_cast<size_t>(k);
}

/// The weight an item carries itself (through a pointer or directly).
template <class E> float WeightOf(const E& item)
{
    if constexpr (requires { item->Weight(); })
    {
        if (item == nullptr)
            throw Engine::NullReferenceException();
        return item->Weight();
    }
    else
        return item.Weight();
}
template <class E>
concept WeightedItem = requires(const E& item) { WeightOf(item); };

/// The weighted position: r in [0, sum] drawn once, then the first position whose running total exceeds r, else
/// the last position. The getter is asked twice per item (once for the sum, once while walking).
template <class L, class Weight> int32_t WeightedIndex(const L& list, Weight weight, IRandom& rng)
{
    float sum = 0.0f;
    for (size_t i = 0; i < list.size(); ++i)
        sum += weight(list[i]);
    const float r = rng.NextFloat(0.0f, sum);
    float running = 0.0f;
    for (size_t i = 0; i < list.size(); ++i)
    {
        running += weight(list[i]);
        if (r < running)
            return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(list.size()) - 1;
}

/// Refuses bad arguments of the picks without repetition; `endIndex` -1 becomes the count.
template <class L> size_t CheckRange(const L* items, int32_t count, int32_t startIndex, int32_t& endIndex)
{
    if (items == nullptr || count < 0)
        throw Engine::ArgumentException("Value does not fall within the expected range.");
    if (endIndex == -1)
        endIndex = static_cast<int32_t>(items->size());
    if (endIndex < startIndex || startIndex < 0 || static_cast<size_t>(endIndex) > items->size())
        throw Engine::ArgumentException("Value does not fall within the expected range.");
    if (endIndex - startIndex < count)
        throw Engine::ArgumentException("Value does not fall within the expected range.");
    return static_cast<size_t>(endIndex - startIndex);
}

/// The partial shuffle of a pool of positions: calls `take(i, position)` for count positions of
/// [startIndex, startIndex + n) drawn without repetition.
template <class Take> void DrawWithoutRepetition(size_t n, size_t startIndex, int32_t count, IRandom& rng, Take take)
{
    std::vector<uint32_t> pool(n);
    for (size_t slot = 0; slot < n; ++slot)
        pool[slot] = static_cast<uint32_t>(startIndex + slot);
    for (size_t i = 0; i < static_cast<size_t>(count); ++i)
    {
        const size_t k = DrawBelow(rng, n - i);
        take(i, pool[k]);
        pool[k] = pool[n - 1 - i];
    }
}
} // namespace PickDetail

// ---- uniform picks ----

/// A uniform pick with one draw k < count; the default value, without a draw, for missing or empty items.
/// `customRng` is required.
template <ReadOnlyList L> PickDetail::Element<L> RandomItem(const L* items, const std::shared_ptr<IRandom>& customRng)
{
    if (items == nullptr || items->size() == 0)
        return {};
    return (*items)[PickDetail::DrawBelow(PickDetail::Required(customRng), items->size())];
}
/// RandomItem from the global source.
template <ReadOnlyList L> PickDetail::Element<L> RandomItem(const L* items) { return RandomItem(items, GlobalRng()); }
/// RandomItem of present items.
template <ReadOnlyList L> PickDetail::Element<L> RandomItem(const L& items, const std::shared_ptr<IRandom>& customRng)
{
    return RandomItem(&items, customRng);
}
/// RandomItem of present items from the global source.
template <ReadOnlyList L> PickDetail::Element<L> RandomItem(const L& items) { return RandomItem(&items, GlobalRng()); }
/// A uniform pick from a sequence: counted in one walk, then walked again up to the drawn position.
template <class T> T RandomItem(const Engine::Seq<T>& items, const std::shared_ptr<IRandom>& customRng)
{
    const size_t count = items.Count();
    if (count == 0)
        return T{};
    const size_t k = PickDetail::DrawBelow(PickDetail::Required(customRng), count);
    size_t position = 0;
    for (const T& item : items)
        if (position++ == k)
            return item;
    return T{}; // the sequence became shorter between its walks
}
/// RandomItem of a sequence from the global source.
template <class T> T RandomItem(const Engine::Seq<T>& items) { return RandomItem(items, GlobalRng()); }

/// Takes a uniformly picked item out of the list (later items move down): true and the item, or false and the
/// default value, without a draw, for a missing or empty list. `customRng` is required.
template <class T> bool TryPopRandomItem(std::vector<T>* list, T& result, const std::shared_ptr<IRandom>& customRng)
{
    result = T{};
    if (list == nullptr || list->empty())
        return false;
    const size_t k = PickDetail::DrawBelow(PickDetail::Required(customRng), list->size());
    result = std::move((*list)[k]);
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(k));
    return true;
}
/// TryPopRandomItem from the global source.
template <class T> bool TryPopRandomItem(std::vector<T>* list, T& result)
{
    return TryPopRandomItem(list, result, GlobalRng());
}
/// TryPopRandomItem of a present list.
template <class T> bool TryPopRandomItem(std::vector<T>& list, T& result, const std::shared_ptr<IRandom>& customRng)
{
    return TryPopRandomItem(&list, result, customRng);
}
/// TryPopRandomItem of a present list from the global source.
template <class T> bool TryPopRandomItem(std::vector<T>& list, T& result)
{
    return TryPopRandomItem(&list, result, GlobalRng());
}

// ---- shuffles ----

/// Shuffles in place with count - 1 draws: while n > 1, draw k < n, lower n, swap positions k and n. `customRng`
/// is required for two or more items.
template <class L> void Shuffle(L& list, const std::shared_ptr<IRandom>& customRng)
{
    size_t n = list.size();
    if (n < 2)
        return;
    IRandom& rng = PickDetail::Required(customRng);
    while (n > 1)
    {
        const size_t k = PickDetail::DrawBelow(rng, n);
        --n;
        std::swap(list[k], list[n]);
    }
}
/// Shuffle from the global source.
template <class L> void Shuffle(L& list) { Shuffle(list, GlobalRng()); }

/// Shuffles in place with count draws: for c from count - 1 down to 0, draw k <= c and swap positions c and k.
/// The given source, else the global one.
template <class L> void ShuffleList(L& list, const std::shared_ptr<IRandom>& customRng = nullptr)
{
    if (list.size() < 2)
        return;
    IRandom& rng = PickDetail::OrGlobal(customRng);
    for (size_t c = list.size(); c-- > 0;)
    {
        const size_t k = PickDetail::DrawAtMost(rng, c);
        std::swap(list[c], list[k]);
    }
}

// ---- weighted picks ----

/// The picked position, weighing each item by `weightGetter`; 0, without a draw, for a missing list, a missing
/// getter or an empty list. The given source, else the global one.
template <ReadOnlyList L>
int32_t
RandomWeightedIndex(const L* list,
                    const std::type_identity_t<std::function<float(const PickDetail::Element<L>&)>>& weightGetter,
                    const std::shared_ptr<IRandom>& customRng = nullptr)
{
    if (list == nullptr || !weightGetter || list->size() == 0)
        return 0;
    return PickDetail::WeightedIndex(*list, weightGetter, PickDetail::OrGlobal(customRng));
}
/// RandomWeightedIndex of a present list.
template <ReadOnlyList L>
int32_t
RandomWeightedIndex(const L& list,
                    const std::type_identity_t<std::function<float(const PickDetail::Element<L>&)>>& weightGetter,
                    const std::shared_ptr<IRandom>& customRng = nullptr)
{
    return RandomWeightedIndex(&list, weightGetter, customRng);
}
/// The picked position, weighing each item by its own Weight; 0, without a draw, for a missing or empty list.
template <ReadOnlyList L>
requires PickDetail::WeightedItem<PickDetail::Element<L>>
int32_t RandomWeightedIndex(const L* list, const std::shared_ptr<IRandom>& customRng = nullptr)
{
    if (list == nullptr || list->size() == 0)
        return 0;
    return PickDetail::WeightedIndex(
        *list, [](const PickDetail::Element<L>& item) { return PickDetail::WeightOf(item); },
        PickDetail::OrGlobal(customRng));
}
/// RandomWeightedIndex of a present list of weighted items.
template <ReadOnlyList L>
requires PickDetail::WeightedItem<PickDetail::Element<L>>
int32_t RandomWeightedIndex(const L& list, const std::shared_ptr<IRandom>& customRng = nullptr)
{
    return RandomWeightedIndex(&list, customRng);
}

/// The item at the position RandomWeightedIndex picks; the default value, without a draw, for missing or empty
/// items (with a missing getter, the first item without a draw).
template <ReadOnlyList L>
PickDetail::Element<L>
RandomWeightedItem(const L* list,
                   const std::type_identity_t<std::function<float(const PickDetail::Element<L>&)>>& weightGetter,
                   const std::shared_ptr<IRandom>& customRng = nullptr)
{
    if (list == nullptr || list->size() == 0)
        return {};
    return (*list)[static_cast<size_t>(RandomWeightedIndex(list, weightGetter, customRng))];
}
/// RandomWeightedItem of a present list.
template <ReadOnlyList L>
PickDetail::Element<L>
RandomWeightedItem(const L& list,
                   const std::type_identity_t<std::function<float(const PickDetail::Element<L>&)>>& weightGetter,
                   const std::shared_ptr<IRandom>& customRng = nullptr)
{
    return RandomWeightedItem(&list, weightGetter, customRng);
}
/// The item at the position RandomWeightedIndex picks by the items' own weights.
template <ReadOnlyList L>
requires PickDetail::WeightedItem<PickDetail::Element<L>>
PickDetail::Element<L> RandomWeightedItem(const L* list, const std::shared_ptr<IRandom>& customRng = nullptr)
{
    if (list == nullptr || list->size() == 0)
        return {};
    return (*list)[static_cast<size_t>(RandomWeightedIndex(list, customRng))];
}
/// RandomWeightedItem of a present list of weighted items.
template <ReadOnlyList L>
requires PickDetail::WeightedItem<PickDetail::Element<L>>
PickDetail::Element<L> RandomWeightedItem(const L& list, const std::shared_ptr<IRandom>& customRng = nullptr)
{
    return RandomWeightedItem(&list, customRng);
}

// ---- picks without repetition ----

/// count items picked without repetition from the positions [startIndex, endIndex) (endIndex -1: the count).
/// ArgumentException, before any draw, for a missing list, a negative count, a reversed or outside range, or a
/// range shorter than count. The given source, else the global one.
template <ReadOnlyList L>
std::vector<PickDetail::Element<L>> RandomItems(const L* items, int32_t count, int32_t startIndex = 0,
                                                int32_t endIndex = -1,
                                                const std::shared_ptr<IRandom>& customRng = nullptr)
{
    const size_t n = PickDetail::CheckRange(items, count, startIndex, endIndex);
    IRandom& rng = PickDetail::OrGlobal(customRng);
    std::vector<PickDetail::Element<L>> result(static_cast<size_t>(count));
    PickDetail::DrawWithoutRepetition(n, static_cast<size_t>(startIndex), count, rng,
                                      [&](size_t i, uint32_t position) { result[i] = (*items)[position]; });
    return result;
}
/// RandomItems of present items.
template <ReadOnlyList L>
std::vector<PickDetail::Element<L>> RandomItems(const L& items, int32_t count, int32_t startIndex = 0,
                                                int32_t endIndex = -1,
                                                const std::shared_ptr<IRandom>& customRng = nullptr)
{
    return RandomItems(&items, count, startIndex, endIndex, customRng);
}

/// Writes count items picked without repetition from [sourceStartIndex, sourceEndIndex) into `destArray` from
/// `destStartIndex` on. Refused with ArgumentException, before any draw, as RandomItems refuses, and when
/// `destStartIndex` lies outside the destination or the room from it is smaller than count;
/// ArgumentNullException for a missing destination.
template <ReadOnlyList L>
void RandomItems(const L* items, int32_t count, std::vector<PickDetail::Element<L>>* destArray,
                 int32_t destStartIndex = 0, int32_t sourceStartIndex = 0, int32_t sourceEndIndex = -1,
                 const std::shared_ptr<IRandom>& customRng = nullptr)
{
    const size_t n = PickDetail::CheckRange(items, count, sourceStartIndex, sourceEndIndex);
    if (destArray == nullptr)
        throw Engine::ArgumentNullException("Value cannot be null.", "destArray");
    if (destStartIndex < 0 || static_cast<size_t>(destStartIndex) > destArray->size() ||
        destArray->size() - static_cast<size_t>(destStartIndex) < static_cast<size_t>(count))
        throw Engine::ArgumentException("Value does not fall within the expected range.");
    IRandom& rng = PickDetail::OrGlobal(customRng);
    PickDetail::DrawWithoutRepetition(n, static_cast<size_t>(sourceStartIndex), count, rng,
                                      [&](size_t i, uint32_t position) {
                                          (*destArray)[static_cast<size_t>(destStartIndex) + i] = (*items)[position];
                                      });
}
/// The destination form over present items and destination.
template <ReadOnlyList L>
void RandomItems(const L& items, int32_t count, std::vector<PickDetail::Element<L>>& destArray,
                 int32_t destStartIndex = 0, int32_t sourceStartIndex = 0, int32_t sourceEndIndex = -1,
                 const std::shared_ptr<IRandom>& customRng = nullptr)
{
    RandomItems(&items, count, &destArray, destStartIndex, sourceStartIndex, sourceEndIndex, customRng);
}

} // namespace Vesk::Utils::Helpers::Random::RandomHelper
