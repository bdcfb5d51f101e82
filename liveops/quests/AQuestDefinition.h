#pragma once

#include <cstdint>
#include <set>
#include <typeindex>

#include "data/definitiontranslation/SavedDefinition.h"
#include "platform/object/Object.h"
#include "presentation/localization/LocalizedString.h"
#include "rewards/core/IRewardInstance.h"
#include "rewards/generators/ARewardGenerator.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::QuestSystem
{

class AQuestInstance;

/// An authored kind of quest: when it may be offered, its title, how its reward is made and what it is worth. Saves
/// refer to it by its save id.
class AQuestDefinition : public Saving::DefinitionTranslation::SavedDefinition
{
public:
    /// Makes the quest's reward.
    virtual Engine::Ptr<Rewards::Generators::ARewardGenerator> RewardGenerator() const = 0;
    /// The quest's title.
    virtual Engine::Ptr<Localization::LocalizedString> TitleLocalized() const = 0;
    /// A new quest of this kind, or none.
    virtual Engine::Ptr<AQuestInstance> CreateInstance() = 0;
    /// A new reward for the quest.
    virtual Engine::Ptr<Rewards::Interface::IRewardInstance> GenerateReward() = 0;
    /// The points the quest is worth.
    virtual int32_t QuestPointsForCompletion() const = 0;
    /// Adds the quest's parameters to a localized title; nothing here.
    virtual void PopulateLocalizeParams(Localization::LocalizedString& /*localizedString*/) {}
    /// The code-side availability check of a concrete kind; true here.
    virtual bool EvaluateScriptAvailabilityCondition() { return true; }
    /// Adds the services the quest kind needs to the quest manager's load dependencies; nothing here.
    virtual void PopulateDependencies(std::set<std::type_index>& /*dependencies*/) {}

    /// True when the condition is none or holds and the script check passes; the script check runs only after the
    /// condition passed.
    bool EvaluateAvailabilityCondition();

    /// The availability condition; none means always available.
    const Engine::Ptr<Conditions::ICondition>& Condition() const { return _Condition; }
    void SetCondition(Engine::Ptr<Conditions::ICondition> condition) { _Condition = std::move(condition); }

private:
    Engine::Ptr<Conditions::ICondition> _Condition;
};

/// Stands in for a saved definition id that no longer resolves: it makes nothing and is worth nothing.
class InvalidatedQuestDefinition final : public AQuestDefinition
{
public:
    Engine::Ptr<Rewards::Generators::ARewardGenerator> RewardGenerator() const override { return nullptr; }
    Engine::Ptr<Localization::LocalizedString> TitleLocalized() const override { return nullptr; }
    Engine::Ptr<AQuestInstance> CreateInstance() override { return nullptr; }
    Engine::Ptr<Rewards::Interface::IRewardInstance> GenerateReward() override { return nullptr; }
    int32_t QuestPointsForCompletion() const override { return 0; }
};

} // namespace Vesk::QuestSystem
