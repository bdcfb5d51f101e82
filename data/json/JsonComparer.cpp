/*
 * Compares two JSON trees by recursion. Integer pairs are settled first, whatever their
 * signedness; after that the kinds must match, and objects and arrays descend element by element,
 * stopping at the first difference.
 */
#include "data/json/JsonComparer.h"

#include <cmath>

#include "platform/json/Json.h"

namespace Vesk::Utils::JsonComparer
{
namespace
{
constexpr double FLOAT_TOLERANCE = 0.0001;

bool IsInteger(const Engine::Json& value) { return value.is_number_integer(); }
} // namespace

bool DeepEquals(const Engine::Json& first, const Engine::Json& second)
{
    // Signed and unsigned integers are one kind here, as they are one kind of number in the text.
    if (IsInteger(first) && IsInteger(second))
    {
        // Read as uint64_t, since values above the int64_t range fit only there.
        if (first.is_number_unsigned() && second.is_number_unsigned())
            return first.get<uint64_t>() == second.get<uint64_t>();
        if (first.is_number_unsigned() || second.is_number_unsigned())
        {
            const Engine::Json& unsignedValue = first.is_number_unsigned() ? first : second;
            const Engine::Json& signedValue = first.is_number_unsigned() ? second : first;
            // The sign test must come first: -1 cast to uint64_t is 18446744073709551615 and would
            // equal that unsigned value.
            return signedValue.get<int64_t>() >= 0 &&
                   static_cast<uint64_t>(signedValue.get<int64_t>()) == unsignedValue.get<uint64_t>();
        }
        return first.get<int64_t>() == second.get<int64_t>();
    }
    // An integer against a float ends here: 1 and 1.0 differ.
    if (first.type() != second.type())
        return false;
    switch (first.type())
    {
    case Engine::Json::value_t::object:
        if (first.size() != second.size())
            return false;
        for (auto member = first.begin(); member != first.end(); ++member)
        {
            // Looked up by key, so order is free; with equal sizes, finding each key of the first
            // object also rules out extra ones in the second.
            auto other = second.find(member.key());
            if (other == second.end() || !DeepEquals(member.value(), *other))
                return false;
        }
        return true;
    case Engine::Json::value_t::array:
        if (first.size() != second.size())
            return false;
        for (size_t index = 0; index < first.size(); ++index)
            if (!DeepEquals(first[index], second[index]))
                return false;
        return true;
    case Engine::Json::value_t::number_float:
        return std::abs(first.get<double>() - second.get<double>()) < FLOAT_TOLERANCE;
    default:
        return first == second;
    }
}

} // namespace Vesk::Utils::JsonComparer
