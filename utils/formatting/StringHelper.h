#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/object/Any.h"

namespace Vesk::Utils::Helpers
{

namespace StringHelper
{

/// The shared text builder (main thread only): a returned text must be copied out before the next call.
std::string& StringBuilder();

/// Empties the shared builder.
void ResetStringBuilder();

/// length characters of Base64 text of fresh random UUIDs with '=', '+' and '/' removed. A length above 22 throws
/// ArgumentOutOfRangeException "Max Guid length is 22! Entered: <length>"; a length below 1 gives the empty text.
std::string GetGloballyUniqueID(int32_t length = 15);

/// Appends c (length - code points of str) times when str is shorter, then str, to builder.
void AddLeadingChars(std::string_view str, char32_t c, int32_t length, std::string& builder);
/// AddLeadingChars into the cleared shared builder, returned as a text.
std::string AddLeadingChars(std::string_view str, char32_t c, int32_t length);

/// "st", "nd", "rd" or "th" for num; the empty text below 1.
std::string GetOrdinalSuffix(int32_t num);

/// Natural ("alphanum") order of two texts: runs of digits compare as numbers, other runs as text
/// (case-insensitive first, then ordinal); when one text runs out, the difference of the lengths.
int32_t CompareAlphanum(std::string_view x, std::string_view y);

/// Natural-order comparer of two loosely typed values; 0 unless both are texts.
class AlphanumComparatorFast
{
public:
    virtual ~AlphanumComparatorFast() = default;
    /// Negative, 0 or positive as x sorts before, with or after y; 0 when either is not a text.
    int32_t Compare(const Engine::Any& x, const Engine::Any& y) const;
};

/// Natural-order comparer of items through the texts they sort by.
template <class T> class AlphanumComparatorFastOf : public AlphanumComparatorFast
{
public:
    using AlphanumComparatorFast::Compare;
    /// The text an item sorts by.
    virtual std::string GetSortedString(const T& item) const = 0;
    /// CompareAlphanum of the two items' texts.
    int32_t Compare(const T& x, const T& y) const { return CompareAlphanum(GetSortedString(x), GetSortedString(y)); }
};

} // namespace StringHelper

} // namespace Vesk::Utils::Helpers
