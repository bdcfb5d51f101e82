/*
 * Answers yes-or-no questions about a quest category from how often it was reset and how many
 * quests it holds. The two count conditions only supply a number through TryGetValue, and their
 * shared base compares it with the authored count; the amount limit condition does its own
 * comparing in GetValue. ReadFields fills the authored values and the category reference first,
 * and each evaluation then asks the category afresh, so no count is cached here.
 */
#include "liveops/quests/QuestConditions.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "progression/conditions/ComparisonActivationRuleExtension.h"

namespace Vesk::QuestSystem
{

namespace
{

namespace RuleExtension = Conditions::ComparisonActivationRuleExtension;

// A condition without its category cannot answer; said once per evaluation, as the condition is misauthored.
bool HasQuestConditionCategory(const QuestCategoryPtr& category, const char* condition)
{
    if (category != nullptr)
        return true;
    VDEBUG_LOG_ERROR(std::string("[QuestSystem] - ") + condition + " has no category.");
    return false;
}

// Clamps before narrowing: a size of 2147483648 gives 2147483647, where a bare cast would turn it
// into a negative count and upset the comparison.
int32_t QuestConditionCount(std::size_t count) { return static_cast<int32_t>(std::min<std::size_t>(count, INT32_MAX)); }

} // namespace

void AQuestCategoryCountCondition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AComparingCondition::ReadFields(fields, context);
    context.Read(fields, "_Count", m_Count);
    context.ReadReference(fields, "_Category", m_Category);
}

bool CategoryResetsCountCondition::TryGetValue(int32_t& value)
{
    // Returns true even without a category, so the 0 is handed on as a value like a real count.
    value = HasQuestConditionCategory(m_Category, "CategoryResetsCountCondition") ? m_Category->ResetsCount() : 0;
    return true;
}

bool CurrentQuestsCondition::TryGetValue(int32_t& value)
{
    value = HasQuestConditionCategory(m_Category, "CurrentQuestsCondition")
                ? QuestConditionCount(m_Category->GetCurrentQuests().size())
                : 0;
    return true;
}

bool QuestAmountLimitCondition::GetValue()
{
    // The category is required even when both limits are off; with one set, two switched-off
    // limits give true.
    if (!HasQuestConditionCategory(m_Category, "QuestAmountLimitCondition"))
        return false;
    const QuestInstanceList& current = m_Category->GetCurrentQuests();
    if (m_LimitActiveCount)
    {
        // Null entries and completed quests are left out, claimed or not: three quests with one
        // completed count as 2.
        const auto unfinished = std::ranges::count_if(
            current, [](const AQuestCategoryDefinition::QuestPtr& quest) { return quest && !quest->IsCompleted(); });
        if (!RuleExtension::CompareValues(m_ActiveActivationRule, QuestConditionCount(unfinished), m_ActiveCount))
            return false;
    }
    if (!m_LimitTotalCount)
        return true;
    // Unlike the active count, this takes the whole list, completed quests included: 4 current and
    // 6 archived quests give 10 with m_CountArchived and 4 without.
    std::size_t total = current.size();
    if (m_CountArchived)
        total += m_Category->GetArchivedQuests().size();
    return RuleExtension::CompareValues(m_TotalActivationRule, QuestConditionCount(total), m_TotalCount);
}

void QuestAmountLimitCondition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABoolCondition::ReadFields(fields, context);
    context.Read(fields, "_LimitActiveCount", m_LimitActiveCount);
    context.Read(fields, "_ActiveCount", m_ActiveCount);
    RuleExtension::ReadComparisonActivationRule(fields, "_ActiveActivationRule", context, m_ActiveActivationRule);
    context.Read(fields, "_LimitTotalCount", m_LimitTotalCount);
    context.Read(fields, "_TotalCount", m_TotalCount);
    context.Read(fields, "_CountArchived", m_CountArchived);
    RuleExtension::ReadComparisonActivationRule(fields, "_TotalActivationRule", context, m_TotalActivationRule);
    context.ReadReference(fields, "_Category", m_Category);
}

} // namespace Vesk::QuestSystem
