#pragma once

#include <span>
#include <string>

#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/json/Json.h"
#include "utils/conditions/ABoolCondition.h"
#include "utils/conditions/ListConditionMatchType.h"

namespace Vesk::Conditions
{

/// A condition over a list of items, each tested on its own; the match type combines the results into the value that
/// the activation rule then judges.
template <class T> class ACompoundCondition : public ABoolCondition
{
public:
    /// How the items' results combine ("_MatchType").
    ListConditionMatchType MatchType() const { return m_MatchType; }
    /// Sets how the items' results combine.
    void SetMatchType(ListConditionMatchType matchType) { m_MatchType = matchType; }

    /// All: every item passes (an empty list holds). Any: some item passes (an empty list does not hold). A missing
    /// item passes for All and fails for Any. Any other match type holds.
    bool GetValue() override
    {
        switch (m_MatchType)
        {
        case ListConditionMatchType::All:
            for (const T& item : EvaluationCollection())
                if (!IsMissing(item) && !EvaluationMethod(item))
                    return false;
            return true;
        case ListConditionMatchType::Any:
            for (const T& item : EvaluationCollection())
                if (!IsMissing(item) && EvaluationMethod(item))
                    return true;
            return false;
        }
        return true;
    }

    /// Reads the activation rule and "_MatchType"; an unknown match type is reported and the value is then true.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ABoolCondition::ReadFields(fields, context);
        if (context.Read(fields, "_MatchType", m_MatchType) && m_MatchType != ListConditionMatchType::All &&
            m_MatchType != ListConditionMatchType::Any)
            context.NonFatalError("_MatchType", "is not a match type (All = 0, Any = 1); the value is always true");
    }

protected:
    /// The items to test.
    virtual std::span<const T> EvaluationCollection() = 0;
    /// Whether one present item passes.
    virtual bool EvaluationMethod(const T& item) = 0;

private:
    ListConditionMatchType m_MatchType = ListConditionMatchType::All;

    // Only items that can be null can be missing.
    static bool IsMissing(const T& item)
    {
        if constexpr (requires { item == nullptr; })
            return item == nullptr;
        else
            return false;
    }
};

} // namespace Vesk::Conditions
