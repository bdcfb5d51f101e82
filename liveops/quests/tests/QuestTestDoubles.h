#pragma once

#include <memory>
#include <optional>
#include <string>

#include "integrations/api/IEngagementTimeTracker.h"
#include "liveops/quests/AQuestDefinition.h"
#include "liveops/quests/AQuestInstance.h"
#include "rewards/core/EmptyRewardInstance.h"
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
    std::optional<int64_t> Seconds;
};

// A quest that counts to Goal.
class CounterQuest final : public AQuestInstanceOf<PrimitiveQuestSaveData<int>>
{
public:
    using AQuestInstanceOf::AQuestInstanceOf;
    bool IsCompleted() const override { return Count() >= Goal; }
    float CurrentProgress() const override { return static_cast<float>(Count()) / static_cast<float>(Goal); }
    std::string GetProgressText() const override { return std::to_string(Count()) + "/" + std::to_string(Goal); }
    void UnRegisterListeners() override { ++Unregistered; }
    void Advance()
    {
        SaveData().SetCurrentValue(SaveData().CurrentValue() + 1);
        SetDirty();
        InvokeStateUpdated();
    }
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
        if (!Creates)
            return nullptr;
        return std::make_shared<CounterQuest>(SharedAs<AQuestDefinition>(),
                                              Engine::MakeObject<Vesk::Rewards::EmptyRewardInstance>());
    }
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> GenerateReward() override { return nullptr; }
    int32_t QuestPointsForCompletion() const override { return 1; }
    bool EvaluateScriptAvailabilityCondition() override
    {
        ++ScriptChecks;
        return true;
    }
    int ScriptChecks = 0;
    bool Creates = true;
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
    auto definition = Engine::MakeObject<CounterQuestDefinition>();
    definition->SetSaveID(id);
    return definition;
}

} // namespace Vesk::QuestSystem::Testing
