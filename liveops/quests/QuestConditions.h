#pragma once

#include <cstdint>
#include <utility>

#include "liveops/quests/AQuestCategoryDefinition.h"
#include "platform/object/Object.h"
#include "progression/conditions/AComparingCondition.h"
#include "progression/conditions/ComparisonActivationRule.h"
#include "utils/conditions/ABoolCondition.h"

namespace Vesk::QuestSystem
{

using QuestCategoryPtr = Engine::Ptr<AQuestCategoryDefinition>;

/// A number read from a category compared with `Count`: the base of the category count conditions.
class AQuestCategoryCountCondition : public Conditions::AComparingCondition<int32_t>
{
public:
    int32_t Count() const { return m_Count; }
    void SetCount(int32_t count) { m_Count = count; }
    const QuestCategoryPtr& Category() const { return m_Category; }
    void SetCategory(QuestCategoryPtr category) { m_Category = std::move(category); }

    int32_t ActivationValue() override { return m_Count; }

    /// Reads the base's fields, "_Count" and "_Category".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    int32_t m_Count = 0;
    QuestCategoryPtr m_Category;
};

/// The category's resets count compared with `Count`.
class CategoryResetsCountCondition : public AQuestCategoryCountCondition
{
public:
    /// The resets count; 0 without a category (logged).
    bool TryGetValue(int32_t& value) override;
};

/// The number of the category's current quests compared with `Count`.
class CurrentQuestsCondition : public AQuestCategoryCountCondition
{
public:
    /// The current quests' number; 0 without a category (logged).
    bool TryGetValue(int32_t& value) override;
};

/// Whether the category's quest counts lie within limits: the unfinished current quests and the total (current, plus
/// archived with CountArchived), each checked only when its limit is switched on.
class QuestAmountLimitCondition : public Conditions::ABoolCondition
{
public:
    using Rule = Conditions::ComparisonActivationRule;

    void SetActiveLimit(bool limit, int32_t count, Rule rule)
    {
        m_LimitActiveCount = limit;
        m_ActiveCount = count;
        m_ActiveActivationRule = rule;
    }
    void SetTotalLimit(bool limit, int32_t count, Rule rule, bool countArchived)
    {
        m_LimitTotalCount = limit;
        m_TotalCount = count;
        m_TotalActivationRule = rule;
        m_CountArchived = countArchived;
    }
    const QuestCategoryPtr& Category() const { return m_Category; }
    void SetCategory(QuestCategoryPtr category) { m_Category = std::move(category); }

    /// True when every switched-on limit holds; false without a category (logged).
    bool GetValue() override;

    /// Reads the base's fields, "_LimitActiveCount", "_ActiveCount", "_ActiveActivationRule", "_LimitTotalCount",
    /// "_TotalCount", "_CountArchived", "_TotalActivationRule" and "_Category"; a rule that is no rule is reported and
    /// the rule stays.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    bool m_LimitActiveCount = false;
    int32_t m_ActiveCount = 0;
    Rule m_ActiveActivationRule = Rule::GreaterOrEqualsTo;
    bool m_LimitTotalCount = false;
    int32_t m_TotalCount = 0;
    bool m_CountArchived = false;
    Rule m_TotalActivationRule = Rule::GreaterOrEqualsTo;
    QuestCategoryPtr m_Category;
};

} // namespace Vesk::QuestSystem
