#pragma once

#include "progression/unlockables/ARequirement.h"
#include "utils/conditions/BoolActivationRule.h"

namespace Vesk::Unlockables
{

/// A requirement over a bool value: fulfilled when the value matches the authored activation rule. Subclasses
/// override RegisterListeners and UnregisterListeners and dispatch the state change when their inputs change.
class ABoolRequirement : public ARequirement
{
public:
    /// The requirement's value.
    virtual bool GetValue() = 0;
    /// The value for `IsTrue`, its negation for `IsFalse`.
    bool Evaluate() override;

    /// Whether the requirement is met on a true or on a false value (authored as "_ActivationRule"; default IsTrue).
    Vesk::Conditions::BoolActivationRule ActivationRule() const { return m_ActivationRule; }
    /// Sets the activation rule.
    void SetActivationRule(Vesk::Conditions::BoolActivationRule rule) { m_ActivationRule = rule; }

    /// Reads "_ActivationRule"; a number that is no rule is reported and the rule stays.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored as "_ActivationRule".
    Vesk::Conditions::BoolActivationRule m_ActivationRule = Vesk::Conditions::BoolActivationRule::IsTrue;
};

} // namespace Vesk::Unlockables
