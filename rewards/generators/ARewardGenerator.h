#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/Debug.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"
#include "rewards/core/IRewardInstance.h"
#include "rewards/generators/IRewardGenerator.h"
#include "rewards/generators/IRewardGeneratorContext.h"

namespace Vesk::Rewards::Generators
{

/// An authored asset that produces reward instances on demand; saves store its unique identifier.
class ARewardGenerator : public Saving::DefinitionTranslation::SavedDefinition, public IRewardGenerator
{
public:
    using RewardPtr = Engine::Ptr<Interface::IRewardInstance>;
    using ContextPtr = Engine::Ptr<IRewardGeneratorContext>;

    /// One reward; false with none when nothing could be generated.
    virtual bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) = 0;
    /// Up to `count` rewards into a new `rewards` list (always set), stopping at the first failure; whether all
    /// `count` were generated.
    virtual bool TryGenerateRewards(int32_t count, std::vector<RewardPtr>& rewards, bool simplify,
                                    const ContextPtr& context);
    /// Whether `reference` can be reached from this generator through the presets of its records. Every generator
    /// is visited once, so a cycle elsewhere in the graph ends the walk too.
    virtual bool ContainsReference(const ARewardGenerator* reference) const;
    /// Whether the generator can work with `context`; the name of the context it needs when not. True and none here.
    virtual bool IsContextUsable(const ContextPtr& context, std::optional<std::string>& targetContextName) const;
    /// Appends the generators that this generator generates through directly (none here).
    virtual void GetReferencedGenerators(std::vector<const ARewardGenerator*>& destList) const;

    /// TryGenerateReward's reward, or a new empty instance when it fails.
    RewardPtr GenerateReward(bool simplify, const ContextPtr& context);
    /// TryGenerateRewards's list when all were generated, else an empty list.
    std::vector<RewardPtr> GenerateRewards(int32_t count, bool simplify, const ContextPtr& context);

    /// True with `targetContext` when `context` is a TContext; otherwise logs "[Reward Generator] Invalid context
    /// provided, missing '<TContext>'" and answers false with none.
    template <class TContext>
    static bool ValidateContext(const ContextPtr& context, Engine::Ptr<TContext>& targetContext)
    {
        targetContext = std::dynamic_pointer_cast<TContext>(context);
        if (targetContext)
            return true;
        VDEBUG_LOG_ERROR("[Reward Generator] Invalid context provided, missing '" + Engine::TypeName<TContext>() + "'");
        return false;
    }

    /// Whether `reference` is among `start` or reachable from them; each generator is visited once.
    static bool Reaches(std::vector<const ARewardGenerator*> start, const ARewardGenerator* reference);
};

} // namespace Vesk::Rewards::Generators
