/*
 * Checks requirements on their own, then an unlocker that follows them, then an unlocker read from
 * JSON. Two small requirements stand in for real ones: one is switched by hand and counts its
 * registrations, the other has a value that may be missing. A switched requirement dispatches its
 * signal, the unlocker evaluates all its requirements again, and the tests compare the states it
 * raised with those expected.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/testing/EngineFixture.h"
#include "progression/unlockables/ABoolRequirement.h"
#include "progression/unlockables/AIntRequirement.h"
#include "progression/unlockables/BaseUnlocker.h"
#include "progression/unlockables/UnlockableTypes.h"
#include "utils/conditions/ConditionInterfaceTypes.h"

namespace RequirementTests
{

using Vesk::Conditions::BoolActivationRule;
using Vesk::Conditions::ComparisonActivationRule;
using Vesk::Unlockables::ABoolRequirement;
using Vesk::Unlockables::AIntRequirement;
using Vesk::Unlockables::BaseUnlocker;
using Vesk::Unlockables::IRequirement;

// A requirement switched by hand, counting how often its owner listens to it.
class ToggleRequirement : public ABoolRequirement
{
public:
    // Writing this directly changes the result without a signal; Set does both.
    bool value = false;
    // Registrations minus unregistrations: 1 while one unlocker runs, 0 after it terminates. A
    // missing or doubled call shows as another number.
    int listening = 0;

    bool GetValue() override { return value; }
    void RegisterListeners() override { ++listening; }
    void UnregisterListeners() override { --listening; }
    // Dispatches even when the value stays the same, so a test can signal without a real change.
    void Set(bool newValue)
    {
        value = newValue;
        DispatchStateChanged();
    }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        // Without this call "_ActivationRule" would be ignored and the rule would stay IsTrue.
        ABoolRequirement::ReadFields(fields, context);
        context.Read(fields, "_Value", value);
    }
};

// An empty `count` plays the value that cannot be read; the output is still set to 0 then, as
// TryGetValue promises.
class CountRequirement : public AIntRequirement
{
public:
    std::optional<int32_t> count;
    bool TryGetValue(int32_t& value) override
    {
        value = count.value_or(0);
        return count.has_value();
    }
};

TEST(Requirement, DispatchesOnlyOnceItsSignalWasAskedFor)
{
    ToggleRequirement requirement;
    // No signal exists yet, so this reaches nobody; only the later dispatch counts and `raised`
    // ends at 1.
    requirement.DispatchStateChanged();

    int raised = 0;
    requirement.StateChangedSignal().AddListener([&raised]() { ++raised; });
    requirement.DispatchStateChanged();
    EXPECT_EQ(raised, 1);
}

TEST(Requirement, BoolAndComparingFormsJudgeTheirValue)
{
    ToggleRequirement notSet;
    notSet.SetActivationRule(BoolActivationRule::IsFalse);
    EXPECT_TRUE(notSet.Evaluate());
    notSet.value = true;
    EXPECT_FALSE(notSet.Evaluate());

    CountRequirement played;
    played.SetActivationRule(ComparisonActivationRule::LessOrEqualsTo);
    EXPECT_FALSE(played.Evaluate()) << "no value read: not met, although 0 <= 0";
    EXPECT_EQ(played.GetProgress(), 0.0f);
    // The activation value is still its default 0, so 0 <= 0 now holds, and progress goes from 0
    // to 1 with nothing between.
    played.count = 0;
    EXPECT_TRUE(played.Evaluate());
    EXPECT_EQ(played.GetProgress(), 1.0f);
}

class UnlockerTest : public ::testing::Test
{
protected:
    Engine::Ptr<ToggleRequirement> first = Engine::MakeObject<ToggleRequirement>();
    Engine::Ptr<ToggleRequirement> second = Engine::MakeObject<ToggleRequirement>();
    Engine::Ptr<BaseUnlocker> unlocker = Engine::MakeObject<BaseUnlocker>();
    std::vector<bool> raised;

    void SetUp() override
    {
        // The unlocker is not initialised yet, so this only stores the list and `listening` stays
        // 0. The null entry counts as met, which leaves the outcome to the other two.
        unlocker->SetRequirements({first, nullptr, second});
        unlocker->UnlockedStateChangedSignal().AddListener([this](bool unlocked) { raised.push_back(unlocked); });
    }
};

TEST_F(UnlockerTest, RaisesTheStateOnlyOnARealChangeWhileInitialised)
{
    unlocker->Initialize();
    // Must do nothing; a second registration would make `listening` 2.
    unlocker->Initialize();
    EXPECT_EQ(first->listening, 1);
    EXPECT_FALSE(unlocker->IsUnlocked());

    first->Set(true);
    EXPECT_TRUE(raised.empty()) << "the second requirement still fails";
    second->Set(true);
    // Signals with an unchanged value: the unlocker evaluates again, finds the same state and
    // raises nothing, so `raised` keeps its single entry.
    first->Set(true);
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(unlocker->IsUnlocked());

    unlocker->Terminate();
    EXPECT_EQ(first->listening, 0);
    EXPECT_EQ(second->listening, 0);
    // The unlocker has unsubscribed, so this change goes unseen until the next Initialize, which
    // then raises false.
    first->Set(false);
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(unlocker->IsUnlocked()) << "the state stays as last evaluated";

    // Initialising again evaluates at once.
    unlocker->Initialize();
    EXPECT_FALSE(unlocker->IsUnlocked());
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(UnlockerTest, AnEmptyUnlockerIsUnlockedAndADestroyedOneLeavesNoListener)
{
    auto empty = Engine::MakeObject<BaseUnlocker>();
    empty->Initialize();
    EXPECT_TRUE(empty->IsUnlocked());

    unlocker->Initialize();
    // Drops the fixture's reference while the unlocker is still running, so its destructor has to
    // do the work of Terminate.
    unlocker.reset();
    EXPECT_EQ(first->listening, 0);
    first->Set(true); // would reach a freed unlocker if it had left its listener behind
    EXPECT_TRUE(first->StateChangedSignal().Listener.Empty());
}

using UnlockerReadTest = Engine::EngineFixture;

TEST_F(UnlockerReadTest, ReadsItsRequirementsStoredWithTheirType)
{
    auto& types = Engine::TypeRegistry::Global();
    // Comes first because the unlockable types name the condition interface. The test's own type
    // follows, since "$type" is looked up by its registered name.
    Vesk::Conditions::RegisterConditionInterfaceTypes(types);
    Vesk::Unlockables::RegisterUnlockableTypes(types);
    types.Register<ToggleRequirement>("Tests.ToggleRequirement").Base<ABoolRequirement>().Factory();
    Engine::AssetDatabase database(dataFolder(), &types);
    Engine::AssetLoadContext context(database, types, "unlockers/Owner.json", nullptr);

    BaseUnlocker unlocker;
    // The value false under rule 1 is met, and the null entry is kept in the list and counts as
    // met, so the unlocker ends unlocked. Neither entry may be reported as an error.
    context.ReadFieldsOf(unlocker, Engine::Json::parse(R"({"_Requirements": [
        {"$type": "Tests.ToggleRequirement", "_Value": false, "_ActivationRule": 1},
        null]})"));
    ASSERT_EQ(unlocker.Requirements().size(), 2u);
    EXPECT_EQ(unlocker.Requirements()[1], nullptr);
    unlocker.Initialize();
    EXPECT_TRUE(unlocker.IsUnlocked());
    unlocker.Terminate();
    EXPECT_EQ(context.ErrorCount() + context.NonFatalErrorCount(), 0);
}

} // namespace RequirementTests
