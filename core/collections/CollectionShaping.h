#pragma once

// New lists shaped from others: padded to a length, zipped into pairs, unzipped into two lists (sources as in
// CollectionDetail.h).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/collections/CollectionDetail.h"

namespace Vesk::Core::Utils::CollectionUtils
{

/// The value form of the list Pad below: a copy of source extended with value up to count elements.
template <class T> std::vector<T> Pad(const std::vector<T>& source, int32_t count, const std::type_identity_t<T>& value)
{
    if (static_cast<int64_t>(source.size()) >= count)
        return source;
    std::vector<T> padded;
    padded.reserve(static_cast<std::size_t>(count));
    padded.insert(padded.end(), source.begin(), source.end());
    padded.resize(static_cast<std::size_t>(count), value);
    return padded;
}
/// The same list object when it is null or holds at least count elements; otherwise a new list holding a
/// copy of it followed by value up to exactly count elements. The source is never modified.
template <class T>
std::shared_ptr<std::vector<T>> Pad(const std::shared_ptr<std::vector<T>>& source, int32_t count,
                                    const std::type_identity_t<T>& value)
{
    if (source == nullptr || static_cast<int64_t>(source->size()) >= count)
        return source;
    return std::make_shared<std::vector<T>>(CollectionUtils::Pad(*source, count, value));
}

/// One pair (listA[i], listB[i]) per element of listA; listB's surplus is ignored, a shorter listB raises
/// the index-out-of-range error.
template <class LA, class LB> auto Pack(const LA& listA, const LB& listB)
{
    using T1 = CollectionDetail::ElementOf<LA>;
    using T2 = CollectionDetail::ElementOf<LB>;
    const auto& first = CollectionDetail::RequireSource(listA);
    const auto& second = CollectionDetail::RequireSource(listB);
    const std::size_t count = std::ranges::size(first);
    std::vector<std::pair<T1, T2>> pairs;
    pairs.reserve(count);
    for (std::size_t index = 0; index < count; ++index)
    {
        if (index >= std::ranges::size(second))
            CollectionDetail::ThrowIndexOutOfRange();
        pairs.emplace_back(first[index], second[index]);
    }
    return pairs;
}

/// Splits value pairs into their first members and their second members, in order.
template <class T1, class T2>
std::pair<std::vector<T1>, std::vector<T2>> Unpack(const std::vector<std::pair<T1, T2>>& list)
{
    std::pair<std::vector<T1>, std::vector<T2>> lists;
    lists.first.reserve(list.size());
    lists.second.reserve(list.size());
    for (const auto& pair : list)
    {
        lists.first.push_back(pair.first);
        lists.second.push_back(pair.second);
    }
    return lists;
}
/// Splits reference pairs into a reference pair of two new lists; a null pair is a caller error.
template <class T1, class T2>
std::shared_ptr<std::pair<std::vector<T1>, std::vector<T2>>>
Unpack(const std::vector<std::shared_ptr<std::pair<T1, T2>>>& list)
{
    auto lists = std::make_shared<std::pair<std::vector<T1>, std::vector<T2>>>();
    lists->first.reserve(list.size());
    lists->second.reserve(list.size());
    for (const auto& pair : list)
    {
        if (pair == nullptr)
            CollectionDetail::ThrowNullReference();
        lists->first.push_back(pair->first);
        lists->second.push_back(pair->second);
    }
    return lists;
}

} // namespace Vesk::Core::Utils::CollectionUtils
