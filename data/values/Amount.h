#pragma once

#include <cstdint>

#include "platform/json/JsonFwd.h"

namespace Vesk::DataStructures::Amount
{

/// Whether an amount is an absolute quantity or a fraction of something.
enum class AmountType : int32_t
{
    Absolute = 0,
    Relative = 1,
};

/// An absolute or relative amount; only the value of its type is in use.
struct Amount
{
    /// Which of the two values is in use.
    AmountType Type = AmountType::Absolute;
    /// The value of an absolute amount.
    float AbsoluteValue = 0.0f;
    /// The value of a relative amount.
    float RelativeValue = 0.0f;

    /// An absolute zero.
    constexpr Amount() = default;
    /// Both values zero, then `value` in the one of `type`.
    constexpr Amount(AmountType type, float value) : Type(type) { SetValue(value); }

    /// RelativeValue for a relative amount, else AbsoluteValue.
    constexpr float Value() const { return Type == AmountType::Relative ? RelativeValue : AbsoluteValue; }
    /// Writes the value of the amount's type.
    constexpr void SetValue(float value) { (Type == AmountType::Relative ? RelativeValue : AbsoluteValue) = value; }
};

/// The JSON form of its public fields: {"Type": 0 or 1, "AbsoluteValue": .., "RelativeValue": ..}.
void to_json(Engine::Json& json, const Amount& value);
/// Reads the three fields (a missing one keeps its value); a non-object, a type other than 0 or 1 or a value that is
/// no number throws JsonException and leaves the amount unchanged.
void from_json(const Engine::Json& json, Amount& value);

} // namespace Vesk::DataStructures::Amount
