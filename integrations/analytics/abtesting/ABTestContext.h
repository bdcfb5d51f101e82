#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/serialization/JsonDescriptionFwd.h"
#include "data/variables/persistent/APersistentVariableDirty.h"
#include "data/variables/persistent/APersistentVariableSaveObjectDirty.h"
#include "platform/object/Object.h"

namespace Vesk::Analytics::ABTesting
{

/// The variant of an A/B test a build belongs to.
enum class ABTestVariant : int
{
    NotInTesting = 0,
    Base = 1,
    V1 = 2,
    V2 = 3,
    V3 = 4,
    V4 = 5,
    V5 = 6,
    V6 = 7,
    V7 = 8,
    V8 = 9,
    V9 = 10,
    V10 = 11,
};

/// Whom a test targets; the member names are sent as analytics values.
enum class TargetUsers : int
{
    undefined = 0,
    all_users = 1,
    new_users = 2,
    current_users = 3,
    custom = 4,
};

/// The member name of a variant ("V1"); an unknown value gives its number.
std::string ToString(ABTestVariant variant);
/// The member name of a target group ("all_users"); an unknown value gives its number.
std::string ToString(TargetUsers targetUsers);

/// The A/B test a build belongs to, authored once per build.
class AbTestContextConfig : public Engine::Object
{
public:
    const std::string& TestName() const { return _TestName; }
    ABTestVariant VariantId() const { return _VariantId; }
    const std::string& VariantDesc() const { return _VariantDesc; }
    TargetUsers TargetUsersValue() const { return _TargetUsers; }
    const std::string& ActivationEvent() const { return _ActivationEvent; }
    const std::string& OtherSegmentation() const { return _OtherSegmentation; }
    bool IsInTesting() const { return _VariantId != ABTestVariant::NotInTesting; }
    std::string ToString() const;

    void SetTest(std::string testName, ABTestVariant variantId, std::string variantDesc);

private:
    std::string _TestName;
    ABTestVariant _VariantId = ABTestVariant::NotInTesting;
    std::string _VariantDesc;
    TargetUsers _TargetUsers = TargetUsers::undefined;
    std::string _ActivationEvent;
    std::string _OtherSegmentation;
};

/// One saved assignment: a test and its variant.
class ABTestConfigSaveEntry
{
public:
    ABTestConfigSaveEntry() = default;
    ABTestConfigSaveEntry(std::string testId, ABTestVariant testVariant)
        : _TestVariant(testVariant), _TestId(std::move(testId))
    {
    }
    ABTestVariant TestVariant() const { return _TestVariant; }
    const std::string& TestId() const { return _TestId; }
    bool operator==(const ABTestConfigSaveEntry&) const = default;

    static void DescribeJson(Serialization::JsonDescription<ABTestConfigSaveEntry>& json);

private:
    ABTestVariant _TestVariant = ABTestVariant::NotInTesting;
    std::string _TestId;
};

/// The player's current A/B assignment and the earlier ones; the history only grows.
class ABTestContextSO final : public DataStructures::Variables::PersistentVariables::APersistentVariableSaveObjectDirty
{
public:
    bool HasTestAssigned() const { return _hasCurrentlyAssignedTest; }
    std::optional<ABTestConfigSaveEntry> CurrentlyAssignedTest() const;
    const std::vector<ABTestConfigSaveEntry>& PastAssignedTests() const { return _PastAssignedTests; }
    /// Moves the current assignment into the history (unless an equal entry is there) and makes `entry` current;
    /// none clears it.
    void SetAssignedAbTest(const std::optional<ABTestConfigSaveEntry>& entry);

    static void DescribeJson(Serialization::JsonDescription<ABTestContextSO>& json);

private:
    std::vector<ABTestConfigSaveEntry> _PastAssignedTests;
    ABTestConfigSaveEntry _CurrentlyAssignedTest;
    bool _hasCurrentlyAssignedTest = false;
};

/// The persistent variable of the A/B context; a fresh save holds an empty one.
class AbTestContextVariable final
    : public DataStructures::Variables::PersistentVariables::APersistentVariableDirty<ABTestContextSO>
{
protected:
    Engine::Ptr<ABTestContextSO> GetDefaultValue() override { return Engine::MakeObject<ABTestContextSO>(); }
};

} // namespace Vesk::Analytics::ABTesting
