#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "utils/conditions/BoolActivationRule.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::Conditions
{

/// A condition over a bool value: it holds when the value matches the authored activation rule.
class ABoolCondition : public Engine::Object, public ICondition, public Engine::IAssetFieldReader
{
public:
    /// The condition's value.
    virtual bool GetValue() = 0;
    /// The value for `IsTrue`, its negation for `IsFalse`.
    bool Evaluate() override { return ApplyBoolActivationRule(m_ActivationRule, GetValue()); }

    /// Whether the condition holds on a true or on a false value (authored as "_ActivationRule"; default IsTrue).
    BoolActivationRule ActivationRule() const { return m_ActivationRule; }
    /// Sets the activation rule.
    void SetActivationRule(BoolActivationRule rule) { m_ActivationRule = rule; }

    /// Reads "_ActivationRule"; a number that is no rule is reported and IsTrue stays.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ReadBoolActivationRule(fields, "_ActivationRule", context, m_ActivationRule);
    }

protected:
    /// Authored as "_ActivationRule".
    BoolActivationRule m_ActivationRule = BoolActivationRule::IsTrue;
};

} // namespace Vesk::Conditions
