/*
 * Reads an activation rule into a local first, so the caller's rule changes only after a known
 * value was read.
 */
#include "utils/conditions/BoolActivationRule.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Conditions
{

bool ReadBoolActivationRule(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                            BoolActivationRule& rule)
{
    BoolActivationRule read = rule;
    if (!context.Read(fields, key, read))
        return false;
    // The enum's int32_t can hold numbers such as 2 that name no rule.
    if (read != BoolActivationRule::IsTrue && read != BoolActivationRule::IsFalse)
    {
        context.NonFatalError(key, "is not a bool activation rule (IsTrue = 0, IsFalse = 1); the rule stays as it was");
        return false;
    }
    rule = read;
    return true;
}

} // namespace Vesk::Conditions
