/*
 * Turns one parsed JSON value into a typed C++ value, or says in words why it does not fit. The
 * overload chosen by the out type decides the rules: the four integer types share ConvertInteger,
 * float and double share ConvertFloating, and bool, string and Json are handled on their own. No
 * state is kept between calls. The reason is the tail of a sentence, such as "must be a boolean,
 * but is null", which ReadField completes with the source and field name.
 */
#include "platform/json/JsonFields.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include <fmt/format.h>

namespace Engine
{
namespace
{

std::string KindOf(const Json& value)
{
    if (value.is_number_integer() || value.is_number_unsigned())
        return "an integer";
    if (value.is_number_float())
        return "a number with a fraction";
    if (value.is_string())
        return "a string";
    if (value.is_boolean())
        return "a boolean";
    if (value.is_null())
        return "null";
    if (value.is_array())
        return "an array";
    return "an object";
}

template <class I> bool ConvertInteger(const Json& value, I& out, std::string& reason)
{
    out = 0;
    constexpr auto lowest = std::numeric_limits<I>::min();
    constexpr auto highest = std::numeric_limits<I>::max();
    const std::string range = fmt::format("between {} and {}", lowest, highest);
    // Unsigned values go first because is_number_integer is true for them as well; read as
    // int64_t, 18446744073709551615 would turn into -1.
    if (value.is_number_unsigned())
    {
        const auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(highest))
        {
            reason = fmt::format("must be an integer {}, but is {}", range, number);
            return false;
        }
        out = static_cast<I>(number);
        return true;
    }
    if (value.is_number_integer())
    {
        const auto number = value.get<int64_t>();
        // A negative number needs a signed target, so -1 is refused for uint32_t whatever the
        // bounds. Other numbers are compared as unsigned, since the highest uint64_t does not fit
        // in int64_t.
        const bool fits = number < 0 ? std::is_signed_v<I> && number >= static_cast<int64_t>(lowest)
                                     : static_cast<uint64_t>(number) <= static_cast<uint64_t>(highest);
        if (!fits)
        {
            reason = fmt::format("must be an integer {}, but is {}", range, number);
            return false;
        }
        out = static_cast<I>(number);
        return true;
    }
    if (value.is_number_float())
    {
        const double number = value.get<double>();
        // Bounds are powers of two (exact in double); the upper one is exclusive.
        const double upper = static_cast<double>(highest / 2 + 1) * 2.0;
        const double lower = static_cast<double>(lowest);
        // For int32_t, upper is (1073741823 + 1) * 2.0 = 2147483648, so 2147483647.0 passes and
        // 2147483648.0 does not. 5.0 gives 5, while 5.5 fails the trunc test.
        if (std::trunc(number) == number && number >= lower && number < upper)
        {
            out = static_cast<I>(number);
            return true;
        }
        reason = fmt::format("must be an integer {}, but is {}", range, value.dump());
        return false;
    }
    reason = "must be an integer, but is " + KindOf(value);
    return false;
}

template <class F> bool ConvertFloating(const Json& value, F& out, std::string& reason)
{
    out = 0;
    if (!value.is_number())
    {
        reason = "must be a number, but is " + KindOf(value);
        return false;
    }
    // Integers are welcome too: 2 becomes 2.0. Those beyond 2^53 may be rounded here.
    const double number = value.get<double>();
    if constexpr (std::is_same_v<F, float>)
    {
        // Casting a double outside the float range is undefined behaviour, so the check must come
        // before the cast: 1e39 is refused, the limit being about 3.4e38.
        if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        {
            reason = "must be a number in the float range, but is " + value.dump();
            return false;
        }
    }
    out = static_cast<F>(number);
    return true;
}

} // namespace

bool TryConvertJson(const Json& value, bool& out, std::string& reason)
{
    out = false;
    // Numbers are not read as truth values: 1 fails with "must be a boolean, but is an integer".
    if (!value.is_boolean())
    {
        reason = "must be a boolean, but is " + KindOf(value);
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool TryConvertJson(const Json& value, int32_t& out, std::string& reason) { return ConvertInteger(value, out, reason); }

bool TryConvertJson(const Json& value, int64_t& out, std::string& reason) { return ConvertInteger(value, out, reason); }

bool TryConvertJson(const Json& value, uint32_t& out, std::string& reason)
{
    return ConvertInteger(value, out, reason);
}

bool TryConvertJson(const Json& value, uint64_t& out, std::string& reason)
{
    return ConvertInteger(value, out, reason);
}

bool TryConvertJson(const Json& value, float& out, std::string& reason) { return ConvertFloating(value, out, reason); }

bool TryConvertJson(const Json& value, double& out, std::string& reason) { return ConvertFloating(value, out, reason); }

bool TryConvertJson(const Json& value, std::string& out, std::string& reason)
{
    out.clear();
    if (!value.is_string())
    {
        reason = "must be a string, but is " + KindOf(value);
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool TryConvertJson(const Json& value, Json& out, std::string& reason)
{
    // Any kind fits a Json target, null included, so ReadField into a Json can fail only on a
    // non-object or a missing member.
    reason.clear();
    out = value;
    return true;
}

} // namespace Engine
