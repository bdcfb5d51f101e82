/*
 * Turns A/B test variants and target groups into text, and keeps the saved record of the player's
 * present test and the earlier ones. A new assignment goes through SetAssignedAbTest, which files
 * the previous entry in the history, stores the new one and marks the object dirty. The current
 * entry counts only while its flag is set, so the two fields change together and both go into the
 * save.
 */
#include "integrations/analytics/abtesting/ABTestContext.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/serialization/JsonSerializer.h"

namespace Vesk::Analytics::ABTesting
{

std::string ToString(ABTestVariant variant)
{
    const int value = static_cast<int>(variant);
    if (variant == ABTestVariant::NotInTesting)
        return "NotInTesting";
    if (variant == ABTestVariant::Base)
        return "Base";
    // V1 has the value 2 and V10 the value 11, so the suffix is the value less one: 11 gives
    // "V10".
    if (value >= static_cast<int>(ABTestVariant::V1) && value <= static_cast<int>(ABTestVariant::V10))
        return "V" + std::to_string(value - 1);
    return std::to_string(value);
}

std::string ToString(TargetUsers targetUsers)
{
    switch (targetUsers)
    {
    case TargetUsers::undefined:
        return "undefined";
    case TargetUsers::all_users:
        return "all_users";
    case TargetUsers::new_users:
        return "new_users";
    case TargetUsers::current_users:
        return "current_users";
    case TargetUsers::custom:
        return "custom";
    }
    return std::to_string(static_cast<int>(targetUsers));
}

std::string AbTestContextConfig::ToString() const
{
    if (!IsInTesting())
        return "Not a part of AB test";
    return fmt::format("Is in ab test: {0}\n Variant: {1} \n Desc: {2}", _TestName, ABTesting::ToString(_VariantId),
                       _VariantDesc);
}

void AbTestContextConfig::SetTest(std::string testName, ABTestVariant variantId, std::string variantDesc)
{
    _TestName = std::move(testName);
    _VariantId = variantId;
    _VariantDesc = std::move(variantDesc);
}

void ABTestConfigSaveEntry::DescribeJson(Serialization::JsonDescription<ABTestConfigSaveEntry>& json)
{
    json.Member("_TestVariant", &ABTestConfigSaveEntry::_TestVariant);
    json.Member("_TestId", &ABTestConfigSaveEntry::_TestId);
}

std::optional<ABTestConfigSaveEntry> ABTestContextSO::CurrentlyAssignedTest() const
{
    if (!_hasCurrentlyAssignedTest)
        return std::nullopt;
    return _CurrentlyAssignedTest;
}

void ABTestContextSO::SetAssignedAbTest(const std::optional<ABTestConfigSaveEntry>& entry)
{
    // Must run before the lines below overwrite the current entry. Entries are equal only when
    // test and variant both match, so "T" with V1 and "T" with V2 are kept as two entries.
    if (_hasCurrentlyAssignedTest && std::find(_PastAssignedTests.begin(), _PastAssignedTests.end(),
                                               _CurrentlyAssignedTest) == _PastAssignedTests.end())
        _PastAssignedTests.push_back(_CurrentlyAssignedTest);
    _hasCurrentlyAssignedTest = entry.has_value();
    // Clearing leaves a default entry here, which CurrentlyAssignedTest hides because the flag is
    // false.
    _CurrentlyAssignedTest = entry.value_or(ABTestConfigSaveEntry());
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void ABTestContextSO::DescribeJson(Serialization::JsonDescription<ABTestContextSO>& json)
{
    json.Base<APersistentVariableSaveObjectDirty>();
    json.Member("_PastAssignedTests", &ABTestContextSO::_PastAssignedTests).Replace();
    json.Member("_CurrentlyAssignedTest", &ABTestContextSO::_CurrentlyAssignedTest);
    json.Member("_hasCurrentlyAssignedTest", &ABTestContextSO::_hasCurrentlyAssignedTest);
}

} // namespace Vesk::Analytics::ABTesting
