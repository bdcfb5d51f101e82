#pragma once

#include <compare>
#include <string_view>

#include "platform/json/JsonFwd.h"
#include "progression/conditions/ComparisonActivationRule.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::Conditions::ComparisonActivationRuleExtension
{

/// True for the six rules.
constexpr bool IsDefined(ComparisonActivationRule rule)
{
    return rule >= ComparisonActivationRule::GreaterOrEqualsTo && rule <= ComparisonActivationRule::NotEqualsTo;
}

/// Throws ArgumentOutOfRangeException (parameter "rule") for a value that is no rule.
[[noreturn]] void ThrowUnknownRule(ComparisonActivationRule rule);

/// Applies `rule` to `left` and `right` with `comparer` (left, right) -> a result ordered against 0: an int as a
/// three-way comparer answers it, or an ordering. A nullable comparer (function object, pointer) that is empty falls
/// back to the natural order. A value that is no rule throws ArgumentOutOfRangeException.
template <class T, class Comparer>
bool CompareValues(ComparisonActivationRule rule, const T& left, const T& right, const Comparer& comparer)
{
    if constexpr (requires { static_cast<bool>(comparer); })
    {
        if (!static_cast<bool>(comparer))
            return CompareValues(rule, left, right, std::compare_three_way{});
    }
    const auto order = comparer(left, right);
    switch (rule)
    {
    case ComparisonActivationRule::GreaterOrEqualsTo:
        return order >= 0;
    case ComparisonActivationRule::GreaterThan:
        return order > 0;
    case ComparisonActivationRule::EqualsTo:
        return order == 0;
    case ComparisonActivationRule::LessOrEqualsTo:
        return order <= 0;
    case ComparisonActivationRule::LessThan:
        return order < 0;
    case ComparisonActivationRule::NotEqualsTo:
        return order != 0;
    }
    ThrowUnknownRule(rule);
}

/// Applies `rule` to `left` and `right` in their natural order.
template <class T> bool CompareValues(ComparisonActivationRule rule, const T& left, const T& right)
{
    return CompareValues(rule, left, right, std::compare_three_way{});
}

/// False when `tryGetValue` (T& out) -> bool finds no value; otherwise the value found (left) compared with
/// `activationValue` (right) under `rule`.
template <class T, class TryGetValue>
bool CompareReadValue(ComparisonActivationRule rule, TryGetValue&& tryGetValue, const T& activationValue)
{
    T value{};
    if (!tryGetValue(value))
        return false;
    return CompareValues(rule, value, activationValue);
}

/// Reads `key` as a comparison rule into `rule`. A number that is no rule is reported as an error that keeps the
/// asset, and `rule` stays as it was.
bool ReadComparisonActivationRule(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                                  ComparisonActivationRule& rule);

} // namespace Vesk::Conditions::ComparisonActivationRuleExtension
