#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "progression/conditions/ComparisonActivationRuleExtension.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::Conditions
{

/// A condition that reads a value and compares it (left) with its activation value (right) under its rule.
template <class T>
class AComparingCondition : public Engine::Object, public ICondition, public Engine::IAssetFieldReader
{
public:
    /// False when no value can be read; otherwise the value compared with `ActivationValue` under the rule. A rule
    /// that is no rule throws ArgumentOutOfRangeException.
    bool Evaluate() override
    {
        return ComparisonActivationRuleExtension::CompareReadValue<T>(
            m_ActivationRule, [this](T& value) { return TryGetValue(value); }, ActivationValue());
    }

    /// The right side of the comparison.
    virtual T ActivationValue() = 0;
    /// Reads the left side; false (and T's default) when there is none.
    virtual bool TryGetValue(T& value) = 0;

    /// The comparison (authored as "_ActivationRule"; default GreaterOrEqualsTo).
    ComparisonActivationRule ActivationRule() const { return m_ActivationRule; }
    /// Sets the comparison.
    void SetActivationRule(ComparisonActivationRule rule) { m_ActivationRule = rule; }

    /// Reads "_ActivationRule"; a number that is no rule is reported and the rule stays.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ComparisonActivationRuleExtension::ReadComparisonActivationRule(fields, "_ActivationRule", context,
                                                                        m_ActivationRule);
    }

protected:
    /// Authored as "_ActivationRule".
    ComparisonActivationRule m_ActivationRule = ComparisonActivationRule::GreaterOrEqualsTo;
};

} // namespace Vesk::Conditions
