#pragma once

#include "progression/conditions/ComparisonActivationRuleExtension.h"
#include "progression/unlockables/ARequirement.h"

namespace Vesk::Unlockables
{

/// A requirement that reads a value and compares it (left) with its activation value (right) under its rule.
template <class T> class AComparingRequirement : public ARequirement
{
public:
    /// Not met when no value can be read; otherwise the value compared with `ActivationValue` under the rule.
    bool Evaluate() override
    {
        return Vesk::Conditions::ComparisonActivationRuleExtension::CompareReadValue<T>(
            m_ActivationRule, [this](T& value) { return TryGetValue(value); }, ActivationValue());
    }
    /// How far the requirement is met, from 0 to 1: 1 when met, otherwise 0 (also when no value can be read).
    float GetProgress() { return Evaluate() ? 1.0f : 0.0f; }

    /// The right side of the comparison.
    virtual T ActivationValue() = 0;
    /// Reads the left side; false (and T's default) when there is none.
    virtual bool TryGetValue(T& value) = 0;

    /// The comparison (authored as "_ActivationRule"; default GreaterOrEqualsTo).
    Vesk::Conditions::ComparisonActivationRule ActivationRule() const { return m_ActivationRule; }
    /// Sets the comparison.
    void SetActivationRule(Vesk::Conditions::ComparisonActivationRule rule) { m_ActivationRule = rule; }

    /// Reads "_ActivationRule"; a number that is no rule is reported and the rule stays.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ARequirement::ReadFields(fields, context);
        Vesk::Conditions::ComparisonActivationRuleExtension::ReadComparisonActivationRule(fields, "_ActivationRule",
                                                                                          context, m_ActivationRule);
    }

protected:
    /// Authored as "_ActivationRule".
    Vesk::Conditions::ComparisonActivationRule m_ActivationRule =
        Vesk::Conditions::ComparisonActivationRule::GreaterOrEqualsTo;
};

} // namespace Vesk::Unlockables
