/*
 * Holds the non-template part of the rule handling: the throw that CompareValues reaches when no
 * case matches, and the reader that lets only defined rules into a condition.
 */
#include "progression/conditions/ComparisonActivationRuleExtension.h"

#include <string>

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Conditions::ComparisonActivationRuleExtension
{

void ThrowUnknownRule(ComparisonActivationRule rule)
{
    throw Engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. Actual value was " +
            std::to_string(static_cast<int32_t>(rule)) + ".",
        "rule");
}

bool ReadComparisonActivationRule(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                                  ComparisonActivationRule& rule)
{
    // Reads into a copy, so a rejected number never reaches the caller's rule: with LessThan set,
    // 6 fails IsDefined and LessThan stays.
    ComparisonActivationRule read = rule;
    if (!context.Read(fields, key, read))
        return false;
    if (!IsDefined(read))
    {
        context.NonFatalError(key, "is not a comparison rule (0 to 5); the rule stays as it was");
        return false;
    }
    rule = read;
    return true;
}

} // namespace Vesk::Conditions::ComparisonActivationRuleExtension
