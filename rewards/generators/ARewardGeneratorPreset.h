#pragma once

// A preset that generates through another generator: `ARewardGeneratorPreset<>` knows it as a generator,
// `ARewardGeneratorPreset<TGenerator>` holds the authored reference.

#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "rewards/generators/AModifiedRewardPreset.h"
#include "rewards/generators/ARewardGenerator.h"
#include "rewards/generators/RewardGeneratorDefinitionsTranslator.h"

namespace Vesk::Rewards::Generators
{

template <class TGenerator = void> class ARewardGeneratorPreset;

template <> class ARewardGeneratorPreset<void> : public AModifiedRewardPreset
{
public:
    /// The generator generated through (may be none).
    virtual Engine::Ptr<ARewardGenerator> BaseGenerator() const = 0;

    /// The generator, when set.
    void GetReferencedGenerators(std::vector<const ARewardGenerator*>& destList) const override
    {
        if (Engine::Ptr<ARewardGenerator> generator = BaseGenerator())
            destList.push_back(generator.get());
    }
};

template <class TGenerator> class ARewardGeneratorPreset : public ARewardGeneratorPreset<>
{
public:
    /// "_Generator".
    const Engine::Ptr<TGenerator>& Generator() const { return m_Generator; }
    void SetGenerator(Engine::Ptr<TGenerator> generator) { m_Generator = std::move(generator); }
    Engine::Ptr<ARewardGenerator> BaseGenerator() const override { return m_Generator; }

    /// The generator's reward with the modifier applied to the whole of it; false and none without a generator or
    /// when the generator fails.
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) override
    {
        reward = nullptr;
        if (!m_Generator)
            return false;
        if (!m_Generator->TryGenerateReward(reward, simplify, context))
        {
            reward = nullptr;
            return false;
        }
        ModifyReward(reward, context);
        return true;
    }

    /// Every generator of the translator's list that is a TGenerator (the choice list when authoring).
    static std::vector<Engine::Ptr<TGenerator>> GetAllDefinitions()
    {
        std::vector<Engine::Ptr<TGenerator>> definitions;
        if (const auto translator = RewardGeneratorDefinitionsTranslator::Instance())
            for (const auto& definition : translator->Definitions())
                if (auto typed = std::dynamic_pointer_cast<TGenerator>(definition))
                    definitions.push_back(std::move(typed));
        return definitions;
    }

    /// Reads the base's fields and "_Generator"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        AModifiedRewardPreset::ReadFields(fields, context);
        context.ReadReference(fields, "_Generator", m_Generator);
    }

protected:
    Engine::Ptr<TGenerator> m_Generator;
};

} // namespace Vesk::Rewards::Generators
