#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "data/serialization/JsonDescription.h"
#include "liveops/quests/AQuestDefinition.h"
#include "liveops/quests/AQuestSaveData.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "presentation/localization/LocalizedString.h"
#include "rewards/core/IRewardInstance.h"

namespace Vesk::QuestSystem
{

/// One received quest.
class IQuestInstance
{
public:
    virtual ~IQuestInstance() = default;

    virtual const Engine::Ptr<AQuestDefinition>& Definition() const = 0;
    virtual void SetDefinition(Engine::Ptr<AQuestDefinition> definition) = 0;
    virtual const Engine::Ptr<Rewards::Interface::IRewardInstance>& Reward() const = 0;
    virtual void SetReward(Engine::Ptr<Rewards::Interface::IRewardInstance> reward) = 0;
    virtual AQuestSaveData* BaseSaveData() = 0;
    virtual bool IsClaimed() const = 0;
    virtual bool IsClaimable() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual float CurrentProgress() const = 0;
    virtual bool IsNew() const = 0;
    virtual void SetIsNew(bool isNew) = 0;
    virtual int64_t TimeReceived() const = 0;
    virtual void SetTimeReceived(int64_t time) = 0;
    virtual const std::optional<int64_t>& TimeCompleted() const = 0;
    virtual void SetTimeCompleted(std::optional<int64_t> time) = 0;
    virtual Engine::Signal<>& CompletedSignal() = 0;
    virtual Engine::Signal<>& StateUpdatedSignal() = 0;
    virtual Engine::Signal<>& SetDirtySignal() = 0;
    virtual void RegisterListeners() = 0;
    virtual void UnRegisterListeners() = 0;
    virtual void SetClaimed() = 0;
    virtual std::string GetProgressText() const = 0;
    virtual std::string GetLocalizedTitle() = 0;
};

/// The life of a quest: listeners, completion, claiming and change notices. The progress itself belongs to the
/// concrete kinds, which call InvokeStateUpdated when it changes and SetDirty when their saved progress changes.
class AQuestInstance : public Engine::Object, public IQuestInstance
{
public:
    /// A new quest of `definition` with `reward`: new, received now (in engagement time).
    AQuestInstance(Engine::Ptr<AQuestDefinition> definition, Engine::Ptr<Rewards::Interface::IRewardInstance> reward);
    /// An empty quest, filled in when a save is read.
    AQuestInstance() = default;

    const Engine::Ptr<AQuestDefinition>& Definition() const override { return _Definition; }
    void SetDefinition(Engine::Ptr<AQuestDefinition> definition) override { _Definition = std::move(definition); }
    const Engine::Ptr<Rewards::Interface::IRewardInstance>& Reward() const override { return _Reward; }
    void SetReward(Engine::Ptr<Rewards::Interface::IRewardInstance> reward) override { _Reward = std::move(reward); }
    /// Read from the reward, which every quest carries.
    bool IsClaimed() const override { return _Reward != nullptr && _Reward->IsClaimed(); }
    bool IsClaimable() const override { return IsCompleted() && !IsClaimed(); }
    bool IsNew() const override { return _IsNew; }
    /// Notifies only when the value changes.
    void SetIsNew(bool isNew) override;
    int64_t TimeReceived() const override { return _TimeReceived; }
    void SetTimeReceived(int64_t time) override;
    const std::optional<int64_t>& TimeCompleted() const override { return _TimeCompleted; }
    void SetTimeCompleted(std::optional<int64_t> time) override;
    Engine::Signal<>& RewardClaimedSignal() { return _RewardClaimedSignal; }
    Engine::Signal<>& CompletedSignal() override { return _CompletedSignal; }
    Engine::Signal<>& StateUpdatedSignal() override { return _StateUpdatedSignal; }
    Engine::Signal<>& SetDirtySignal() override { return _SetDirtySignal; }
    void RegisterListeners() override {}
    void UnRegisterListeners() override {}
    /// Records the claim; the reward itself is granted by the caller.
    void SetClaimed() override;
    /// Calls SetClaimed.
    virtual void OnRewardClaimed() { SetClaimed(); }
    /// Forwards to the definition's.
    virtual void PopulateLocalizeParams(Localization::LocalizedString& localizedString);
    std::string GetLocalizedTitle() override;

    /// Saved as "def" (the definition's save id), "rew", "new", "tRec" and "tCom"; read back into a quest made by its
    /// parameterless constructor.
    static void DescribeJson(Serialization::JsonDescription<AQuestInstance>& json);

protected:
    /// Call after the progress changed: notifies, and records the completion once it is reached.
    void InvokeStateUpdated();
    /// Call after the saved progress changed.
    void SetDirty() { _SetDirtySignal.Dispatch(); }

private:
    Engine::Ptr<AQuestDefinition> _Definition;
    Engine::Ptr<Rewards::Interface::IRewardInstance> _Reward;
    bool _IsNew = false;
    int64_t _TimeReceived = 0;
    std::optional<int64_t> _TimeCompleted;
    // Without an engagement time the completion has no stamp; this keeps CompletedSignal to once per run.
    bool _completionRecorded = false;
    Engine::Signal<> _RewardClaimedSignal;
    Engine::Signal<> _CompletedSignal;
    Engine::Signal<> _StateUpdatedSignal;
    Engine::Signal<> _SetDirtySignal;
};

/// A quest whose saved progress is a TSaveData.
template <class TSaveData> class AQuestInstanceOf : public AQuestInstance
{
    static_assert(std::is_base_of_v<AQuestSaveData, TSaveData>);

public:
    AQuestInstanceOf(Engine::Ptr<AQuestDefinition> definition, Engine::Ptr<Rewards::Interface::IRewardInstance> reward)
        : AQuestInstance(std::move(definition), std::move(reward)), _SaveData(std::make_shared<TSaveData>())
    {
    }
    AQuestInstanceOf() = default;

    /// The saved progress, made on first use when none was read.
    TSaveData& SaveData()
    {
        if (_SaveData == nullptr)
            _SaveData = std::make_shared<TSaveData>();
        return *_SaveData;
    }
    AQuestSaveData* BaseSaveData() override { return &SaveData(); }

    /// The stored progress as read or made (none before the first use of a read quest).
    const Engine::Ptr<TSaveData>& StoredSaveData() const { return _SaveData; }
    void SetStoredSaveData(Engine::Ptr<TSaveData> saveData) { _SaveData = std::move(saveData); }

    /// The base's members and the progress as "saveData".
    static void DescribeJson(Serialization::JsonDescription<AQuestInstanceOf>& json)
    {
        json.template Base<AQuestInstance>();
        json.Member("saveData", &AQuestInstanceOf::_SaveData);
    }

private:
    Engine::Ptr<TSaveData> _SaveData;
};

} // namespace Vesk::QuestSystem
