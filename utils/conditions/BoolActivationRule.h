#pragma once

#include <cstdint>
#include <string_view>

#include "platform/json/JsonFwd.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::Conditions
{

/// Whether a bool condition holds when its value is true or when it is false.
enum class BoolActivationRule : int32_t
{
    /// Holds when the value is true.
    IsTrue = 0,
    /// Holds when the value is false.
    IsFalse = 1,
};

/// `value` for `IsTrue`, its negation for `IsFalse`; any other rule answers the value unchanged.
constexpr bool ApplyBoolActivationRule(BoolActivationRule rule, bool value)
{
    return rule == BoolActivationRule::IsFalse ? !value : value;
}

/// Reads `key` as a bool activation rule into `rule`. A number that is no rule is reported as an error that keeps the
/// asset, and `rule` stays as it was.
bool ReadBoolActivationRule(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                            BoolActivationRule& rule);

} // namespace Vesk::Conditions
