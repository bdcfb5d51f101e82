#include "utils/arithmetic/DoubleFormatConverter.h"

#include <cmath>
#include <cstdint>

#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"

namespace Vesk::Utils
{

bool DoubleFormatConverter::CanConvert(std::type_index objectType) const { return objectType == typeid(double); }

Engine::Json DoubleFormatConverter::WriteJson(double value) const
{
    // 2^63 bounds the int64 range exactly; whole values beyond it stay floating-point rather than being cut.
    constexpr double INT64_LIMIT = 9223372036854775808.0;
    if (std::isfinite(value) && std::fmod(value, 1.0) == 0.0 && value >= -INT64_LIMIT && value < INT64_LIMIT)
        return Engine::Json(static_cast<int64_t>(value));
    return Engine::Json(value);
}

double DoubleFormatConverter::ReadJson(const Engine::Json& /*json*/) const
{
    throw Engine::NotImplementedException("The method or operation is not implemented.");
}

} // namespace Vesk::Utils
