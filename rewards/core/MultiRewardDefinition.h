#pragma once

#include "rewards/core/ARandomAmountRewardDefinition.h"

namespace Vesk::Rewards
{

class MultiRewardInstance;

/// A definition of child definitions: each roll yields every child that passes its own chance test, in authored
/// order, then one weighted pick among its weighted children. Its own amount repeats the roll; its own chance gates
/// it as a whole.
class MultiRewardDefinition : public ARandomAmountRewardDefinition
{
public:
    /// The children, in authored order ("RewardDefinitions"); one list object may be shared.
    Engine::Ptr<RewardDefinitionList> RewardDefinitions;

    /// With an empty child list.
    MultiRewardDefinition();
    /// Keeps the given list object itself.
    explicit MultiRewardDefinition(Engine::Ptr<RewardDefinitionList> rewardDefinitions);
    /// Null: an empty list; a multi definition: its own child list object (shared); anything else: a new list
    /// holding it.
    explicit MultiRewardDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition);

    /// One roll: null when nothing passed.
    Engine::Ptr<Interface::IRewardInstance> GetSingleRewardInstance() override;
    /// The multi instance a roll fills: a new empty one here.
    virtual Engine::Ptr<MultiRewardInstance> GetNewMultiRewardInstance();

    /// A new MultiRewardDefinition (always of this exact class) filled by `CopyValuesTo`.
    Engine::Ptr<MultiRewardDefinition> GetCopy() const;
    /// Gives `copyTarget` a new list of the same child objects, the chance and the amount settings.
    void CopyValuesTo(MultiRewardDefinition& copyTarget) const;

    /// Also reads "RewardDefinitions", a list of inline definitions.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Reads the inline definitions of fields[key] into a new list that replaces `list` when it was read.
    static void ReadDefinitionList(const Engine::Json& fields, const char* key, Engine::Ptr<RewardDefinitionList>& list,
                                   Engine::AssetLoadContext& context);
};

} // namespace Vesk::Rewards
