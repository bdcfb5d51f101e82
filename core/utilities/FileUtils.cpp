#include "core/utilities/FileUtils.h"

#include "platform/text/NumberFormat.h"

namespace Vesk::Core::Utils
{

std::string FileUtils::GetReadableBytesSize(int64_t i)
{
    const std::string sign = i < 0 ? "-" : "";
    // The magnitude in unsigned arithmetic: the most negative count has no positive 64-bit counterpart.
    const uint64_t magnitude = i < 0 ? uint64_t{0} - static_cast<uint64_t>(i) : static_cast<uint64_t>(i);
    if (magnitude < 1024)
        return sign + Engine::FormatCustom(magnitude, "0 B");

    struct Unit
    {
        int exponent;
        const char* name;
    };
    static constexpr Unit UNITS[] = {{60, "EB"}, {50, "PB"}, {40, "TB"}, {30, "GB"}, {20, "MB"}, {10, "KB"}};
    for (const Unit& unit : UNITS)
    {
        if (magnitude >= (uint64_t{1} << unit.exponent))
        {
            const uint64_t scaled = magnitude >> (unit.exponent - 10);
            const double value = static_cast<double>(scaled) * 0.0009765625;
            return sign + Engine::FormatCustom(value, "0.###") + " " + unit.name;
        }
    }
    return sign + Engine::FormatCustom(magnitude, "0 B"); // not reached: magnitude >= 1024 matches KB
}

} // namespace Vesk::Core::Utils
