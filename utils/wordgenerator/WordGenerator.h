#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "utils/random/IRandom.h"
#include "utils/wordgenerator/WordGeneratorRule.h"
#include "utils/wordgenerator/WordModifierChance.h"

namespace Vesk::Utils::WordGenerating
{

/// An authored generator of made-up words, such as player names: a rule picked by weight builds the word, then a
/// case modifier picked by weight is applied. All draws go through one random source, so a seed repeats a word.
class WordGenerator : public Engine::ScriptableObject
{
public:
    /// The weighted case modifiers ("_Modifiers").
    std::vector<WordModifierChance> m_Modifiers;
    /// The weighted rules ("_GeneratorRules").
    std::vector<Engine::Ptr<WordGeneratorRule>> m_GeneratorRules;
    /// Older form of the modifier weights ("_ChanceThresholdForAllUpper").
    float m_ChanceThresholdForAllUpper = 0.3f;
    /// Older form of the modifier weights ("_ChanceThresholdForAllLower").
    float m_ChanceThresholdForAllLower = 0.6f;
    /// Older form of the modifier weights ("_ChanceThresholdForFirstLower").
    float m_ChanceThresholdForFirstLower = 0.65f;

    /// A word drawn from `random`; nothing without a source, without rules, or when the picked rule is missing.
    std::optional<std::string> GenerateRandomWord(const std::shared_ptr<Helpers::Random::IRandom>& random);
    /// A word drawn from a fresh engine stream seeded with `seed` (unseeded without one).
    std::optional<std::string> GenerateRandomWord(std::optional<int32_t> seed = std::nullopt);

    /// Resets the state of every set of every rule.
    void ResetState();

    /// Reads the modifiers, the rules and the older thresholds.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// Without modifiers, turns the older thresholds into modifier weights.
    void OnAfterDeserialize() override;
};

} // namespace Vesk::Utils::WordGenerating
