#pragma once

#include <cstdint>
#include <vector>

#include "utils/collections/Array2D.h"

namespace Vesk::Utils::Helpers::ArrayHelper
{

/// A new array: the items of array1, then those of array2.
template <class T> std::vector<T> ConcatArrays(const std::vector<T>& array1, const std::vector<T>& array2)
{
    std::vector<T> result;
    result.reserve(array1.size() + array2.size());
    result.insert(result.end(), array1.begin(), array1.end());
    result.insert(result.end(), array2.begin(), array2.end());
    return result;
}

/// A new array, one longer: item, then the items of array.
template <class T> std::vector<T> PrependToArray(const std::vector<T>& array, const T& item)
{
    std::vector<T> result;
    result.reserve(array.size() + 1);
    result.push_back(item);
    result.insert(result.end(), array.begin(), array.end());
    return result;
}

/// A new array, one longer: the items of array, then item.
template <class T> std::vector<T> AppendToArray(const std::vector<T>& array, const T& item)
{
    std::vector<T> result;
    result.reserve(array.size() + 1);
    result.insert(result.end(), array.begin(), array.end());
    result.push_back(item);
    return result;
}

/// The items [columnNumber, j] for every j of the second dimension.
template <class T> std::vector<T> GetColumn(const Array2D<T>& matrix, int32_t columnNumber)
{
    std::vector<T> result;
    for (int32_t j = 0; j < matrix.GetLength(1); ++j)
        result.push_back(matrix(columnNumber, j));
    return result;
}

/// The items [i, rowNumber] for every i of the first dimension.
template <class T> std::vector<T> GetRow(const Array2D<T>& matrix, int32_t rowNumber)
{
    std::vector<T> result;
    for (int32_t i = 0; i < matrix.GetLength(0); ++i)
        result.push_back(matrix(i, rowNumber));
    return result;
}

/// True when the array is present and 0 <= index < its length.
template <class T> bool IsIndexInRange(const std::vector<T>* array, int32_t index)
{
    return array != nullptr && index >= 0 && static_cast<size_t>(index) < array->size();
}
/// IsIndexInRange of a present array.
template <class T> bool IsIndexInRange(const std::vector<T>& array, int32_t index)
{
    return IsIndexInRange(&array, index);
}

} // namespace Vesk::Utils::Helpers::ArrayHelper
