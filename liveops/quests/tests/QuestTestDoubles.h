#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/saving/IGlobalDataSource.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonDescription.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "integrations/api/IEngagementTimeTracker.h"
#include "liveops/LiveopsModule.h"
#include "liveops/quests/AQuestCategoryDefinition.h"
#include "liveops/quests/AQuestDefinition.h"
#include "liveops/quests/AQuestInstance.h"
#include "liveops/quests/QuestDataSO.h"
#include "liveops/quests/QuestDefinitionsTranslator.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "rewards/core/ARewardInstance.h"
#include "progression/unlockables/IRequirement.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::QuestSystem::Testing
{

using EngagementTracker = Vesk::Analytics::EngagementTracking::IEngagementTimeTracker;

// Engagement time with settable seconds (or none).
class QuestEngagementDouble final : public Engine::Object, public EngagementTracker
{
public:
    bool IsUserEligibleForTracking() override { return true; }
    std::optional<int64_t> TotalUserEngagement() override { return Seconds; }
    int64_t TrackingStartTimestamp() override { return 0; }
    int64_t GetCurrentTimestamp() override { return 0; }
    int32_t GetCurrentRetentionDays() override { return 0; }
    Vesk::Saving::Dirty::DirtyFlag SavingDirtyFlag() const override { return Vesk::Saving::Dirty::DirtyFlag::Manual; }
    void SetSavingDirtyFlag(Vesk::Saving::Dirty::DirtyFlag) override {}
    // Unset means the service exists but has no value, which is a different case from having no
    // service registered.
    std::optional<int64_t> Seconds;
};

// A reward that is only its claimed flag, saved as "claimed".
class QuestTestReward final : public Vesk::Rewards::ARewardInstance
{
public:
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> GetCopy(bool) const override
    {
        // The argument is ignored; the claimed flag is the entire state, so copying it makes a
        // full copy.
        auto copy = Engine::MakeObject<QuestTestReward>();
        copy->SetIsClaimed(IsClaimed());
        return copy;
    }
    static void DescribeJson(Vesk::Serialization::JsonDescription<QuestTestReward>& json)
    {
        json.Property(
            "claimed", [](const QuestTestReward& reward) { return reward.IsClaimed(); },
            [](QuestTestReward& reward, bool claimed) { reward.SetIsClaimed(claimed); });
    }
};

// A quest that counts to Goal.
class CounterQuest final : public AQuestInstanceOf<PrimitiveQuestSaveData<int>>
{
public:
    using AQuestInstanceOf::AQuestInstanceOf;
    static void DescribeJson(Vesk::Serialization::JsonDescription<CounterQuest>& json)
    {
        // Nothing is added to the base description, so Goal and Unregistered are not saved: a
        // quest read back has a goal of 2 again and a call count of 0.
        json.Base<AQuestInstanceOf<PrimitiveQuestSaveData<int>>>();
    }
    bool IsCompleted() const override { return Count() >= Goal; }
    // Both sides are cast because integer division would give 0 at 1 of 2 instead of 0.5. The
    // value is not capped: a third advance gives 1.5, and the text reads "3/2".
    float CurrentProgress() const override { return static_cast<float>(Count()) / static_cast<float>(Goal); }
    std::string GetProgressText() const override { return std::to_string(Count()) + "/" + std::to_string(Goal); }
    void UnRegisterListeners() override { ++Unregistered; }
    void Advance()
    {
        // The value changes first, so whoever is told by the two calls below already sees the new
        // count, and with it whether the quest is completed.
        SaveData().SetCurrentValue(SaveData().CurrentValue() + 1);
        SetDirty();
        InvokeStateUpdated();
    }
    // A quest may have no stored data yet; that reads as a count of 0 and so as not completed.
    int Count() const { return StoredSaveData() ? StoredSaveData()->CurrentValue() : 0; }
    int Goal = 2;
    int Unregistered = 0;
};

class CounterQuestDefinition final : public AQuestDefinition
{
public:
    Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator> RewardGenerator() const override { return nullptr; }
    Engine::Ptr<Vesk::Localization::LocalizedString> TitleLocalized() const override { return nullptr; }
    // A counter quest unless Creates is off.
    Engine::Ptr<AQuestInstance> CreateInstance() override
    {
        // Leaves Created untouched, so that counter holds the number of instances really made.
        if (!Creates)
            return nullptr;
        ++Created;
        // The quest gets a shared pointer to this definition, so the definition itself must be
        // held by one, as MakeObject does. The reward is made here directly; GenerateReward plays
        // no part and returns null.
        return std::make_shared<CounterQuest>(SharedAs<AQuestDefinition>(), Engine::MakeObject<QuestTestReward>());
    }
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> GenerateReward() override { return nullptr; }
    int32_t QuestPointsForCompletion() const override { return 1; }
    bool EvaluateScriptAvailabilityCondition() override
    {
        // Counts the calls so that a test can tell whether the script check was reached at all;
        // the answer is the same each time.
        ++ScriptChecks;
        return true;
    }
    int ScriptChecks = 0;
    int Created = 0;
    bool Creates = true;
};

// A category kind with nothing of its own.
class TestQuestCategory final : public AQuestCategoryDefinition
{
public:
    static void DescribeJson(Vesk::Serialization::JsonDescription<TestQuestCategory>& json)
    {
        json.Base<AQuestCategoryDefinition>();
    }
};

// A requirement the test fulfils and announces.
class SwitchRequirement final : public Engine::Object, public Vesk::Unlockables::IRequirement
{
public:
    bool Evaluate() override { return Fulfilled; }
    Engine::Signal<>& StateChangedSignal() override { return Changed; }
    void RegisterListeners() override { ++Registered; }
    void UnregisterListeners() override { ++Unregistered; }
    void Fulfil()
    {
        // Set before the dispatch, because a listener that evaluates the requirement while being
        // told must already get true.
        Fulfilled = true;
        Changed.Dispatch();
    }

    bool Fulfilled = false;
    int Registered = 0, Unregistered = 0;
    Engine::Signal<> Changed;
};

// Per-category data of a test category kind.
class CounterCategoryData final : public Vesk::QuestSystem::Data::AQuestCategorySaveData
{
public:
    int Streak = 0;
    static void DescribeJson(Vesk::Serialization::JsonDescription<CounterCategoryData>& json)
    {
        // Streak is written under this key; the registered type name tells the reader which
        // category data class to make.
        json.Member("streak", &CounterCategoryData::Streak);
    }
};

// The live-operations module and the test kinds above, once per registry.
inline void RegisterQuestTestTypes()
{
    using namespace Vesk::Serialization;
    auto& types = Engine::TypeRegistry::Global();
    // Called on every set-up, ahead of the check below, which covers the test module alone.
    Vesk::LiveOps::RegisterLiveopsModule(types, Engine::RebootRegistry::Global());
    // The registry is global and outlives a single test, so later set-ups find the module and must
    // not register its types twice.
    if (types.FindModule("quests_tests") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{"quests_tests", "QuestTests", false, {"Vesk.LiveOps", "Vesk.Data"}});
    // The type name is what a save file stores as "$type"; renaming it would make text written
    // with the old name unreadable.
    types.Register<QuestTestReward>("QuestTests.QuestTestReward")
        .Base<Vesk::Rewards::ARewardInstance>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("q_test_reward"))
        .Attribute(JsonContractAttribute::Of<QuestTestReward>());
    // No type name or JSON contract here: a quest stores its definition as an id, such as
    // "daily_a", and the translator looks it up.
    types.Register<CounterQuestDefinition>("QuestTests.CounterQuestDefinition").Base<AQuestDefinition>().Factory();
    types.Register<TestQuestCategory>("QuestTests.TestQuestCategory")
        .Base<AQuestCategoryDefinition>()
        .Factory()
        .Attribute(JsonContractAttribute::Of<TestQuestCategory>());
    // "q_counter" is also spelled out in the save tests' handwritten JSON, so the two have to
    // change together.
    types.Register<CounterQuest>("QuestTests.CounterQuest")
        .Base<AQuestInstance>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("q_counter"))
        .Attribute(JsonContractAttribute::Of<CounterQuest>());
    types.Register<CounterCategoryData>("QuestTests.CounterCategoryData")
        .Base<Vesk::QuestSystem::Data::AQuestCategorySaveData>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("qcat_counter"))
        .Attribute(JsonContractAttribute::Of<CounterCategoryData>());
}

// Global data that has loaded and lists one quest translator, whose converter the save serializer then uses.
class QuestGlobalData final : public Vesk::Saving::IGlobalDataSource
{
public:
    explicit QuestGlobalData(Engine::Ptr<Vesk::QuestSystem::Data::QuestDefinitionsTranslator> translator)
        : Translator(std::move(translator))
    {
    }
    bool IsGlobalDataLoaded() const override { return true; }
    std::vector<std::shared_ptr<const Vesk::Saving::IConverterProvider>> ConverterProviders() const override
    {
        // The provider is the same object the fixture holds, so definitions set on it later, as in
        // a restart with a shorter list, apply here too.
        return {Translator};
    }
    Engine::Ptr<Vesk::QuestSystem::Data::QuestDefinitionsTranslator> Translator;
};

class FixedCondition final : public Vesk::Conditions::ICondition
{
public:
    explicit FixedCondition(bool value) : _value(value) {}
    bool Evaluate() override { return _value; }

private:
    bool _value;
};

// A definition with its id.
inline Engine::Ptr<CounterQuestDefinition> MakeCounterDefinition(const std::string& id)
{
    // Having an id does not make the definition known to the translator. One that is not passed to
    // SetDefinitions can be saved, but its quests come back with a placeholder.
    auto definition = Engine::MakeObject<CounterQuestDefinition>();
    definition->SetSaveID(id);
    return definition;
}

} // namespace Vesk::QuestSystem::Testing
