#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "rewards/core/IRewardInstance.h"
#include "rewards/generators/IRewardGeneratorContext.h"

namespace Vesk::Rewards::Generators
{

class ARewardGenerator;

/// What a generator record holds: makes a reward directly or through another generator.
class ARewardPreset : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    using RewardPtr = Engine::Ptr<Interface::IRewardInstance>;
    using ContextPtr = Engine::Ptr<IRewardGeneratorContext>;

    /// Whether the preset may be picked; true here.
    virtual bool IsAvailable(const ContextPtr& context) const;
    /// Whether `reference` can be reached through this preset (every generator visited once).
    virtual bool ContainsReference(const ARewardGenerator* reference) const;
    /// One reward; false with none when nothing could be made.
    virtual bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) = 0;
    /// Appends the generators this preset generates through directly: its own generator, or the generator of what
    /// it holds (a chest). None here. The cycle check of the generators follows these.
    virtual void GetReferencedGenerators(std::vector<const ARewardGenerator*>& destList) const;

    /// Reads nothing here.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Rewards::Generators
