#pragma once

#include <cstdint>
#include <string_view>

#include "platform/json/JsonFwd.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::Modifiers
{

/// How a float modifier's value changes its variable. The numbers are the ones authored data carries.
enum class FloatModifierType : int32_t
{
    /// Added to the base value.
    Flat = 0,
    /// Percent added to the factor on the base (50 is +50%).
    AdditivePercentage = 1,
    /// Multiplies the whole value.
    Multiplier = 2,
    /// Fraction added to the factor on the base (0.5 is +50%).
    AdditiveFraction = 3,
};

/// The type's name ("Flat", ...), or an empty text for a value that is no type.
std::string_view FloatModifierTypeName(FloatModifierType type);

/// Reads `key` as a float modifier type, written as its number or its name ("Multiplier"). Anything else is reported
/// as an error that keeps the asset, and `type` stays as it was.
bool ReadFloatModifierType(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                           FloatModifierType& type);

} // namespace Vesk::Modifiers
