/*
 * Makes a word in a fixed order of draws from one source: the rule, the rule's parts, then the
 * case modifier. Sets can keep state between calls, so a seed repeats a word when the sets also
 * start from the same state. Loading fills the modifiers and rules, and OnAfterDeserialize builds
 * modifiers from the thresholds when the list is empty.
 */
#include "utils/wordgenerator/WordGenerator.h"

#include "platform/assets/AssetLoadContext.h"
#include "utils/random/StandaloneEngineRandom.h"
#include "utils/randompicks/RandomItemPicks.h"
#include "utils/wordgenerator/RecordListReader.h"
#include "utils/wordgenerator/WordModifierExtensions.h"

namespace Vesk::Utils::WordGenerating
{

std::optional<std::string> WordGenerator::GenerateRandomWord(const std::shared_ptr<Helpers::Random::IRandom>& random)
{
    namespace RandomHelper = Helpers::Random::RandomHelper;
    // Unlike the sets, the generator does not fall back to the engine's source when none is given.
    if (!random || m_GeneratorRules.empty())
        return std::nullopt;
    // A missing rule stays in the list with weight 0 instead of being filtered out, so the index
    // fits m_GeneratorRules directly.
    const int32_t ruleIndex = RandomHelper::RandomWeightedIndex(
        m_GeneratorRules, [](const Engine::Ptr<WordGeneratorRule>& rule) { return rule ? rule->Frequency() : 0.0f; },
        random);
    // Kept alive while the word is built.
    const Engine::Ptr<WordGeneratorRule> rule = m_GeneratorRules[static_cast<size_t>(ruleIndex)];
    if (!rule)
        return std::nullopt;
    std::string word = rule->GenerateRandomOutput(random);
    // Returns before the modifier draw, so a generator without modifiers takes no further value
    // from the source.
    if (m_Modifiers.empty())
        return word;
    const int32_t modifierIndex = RandomHelper::RandomWeightedIndex(
        m_Modifiers, [](const WordModifierChance& chance) { return chance.Frequency(); }, random);
    return WordModifierExtensions::ApplyModifier(m_Modifiers[static_cast<size_t>(modifierIndex)].Modifier(), word);
}

std::optional<std::string> WordGenerator::GenerateRandomWord(std::optional<int32_t> seed)
{
    return GenerateRandomWord(std::make_shared<Helpers::Random::StandaloneEngineRandom>(seed));
}

void WordGenerator::ResetState()
{
    for (const Engine::Ptr<WordGeneratorRule>& rule : m_GeneratorRules)
        if (rule)
            rule->ResetState();
}

void WordGenerator::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ScriptableObject::ReadFields(fields, context);
    // Collected apart first, so a failed array read leaves the present modifiers untouched.
    std::vector<WordModifierChance> modifiers;
    if (context.ReadArray(fields, "_Modifiers", [&modifiers, &context](const Engine::Json& element, int) {
            WordModifierChance chance;
            // An unknown value is reported but its entry is still added, so its weight keeps its
            // share in the modifier draw.
            if (context.Read(element, "_Modifier", chance.m_Modifier) &&
                (chance.m_Modifier < WordModifier::Default || chance.m_Modifier > WordModifier::FirstLower))
                context.NonFatalError("_Modifier", "is not a word modifier (Default = 0 ... FirstLower = 4); it "
                                                   "leaves the word as it is");
            context.Read(element, "_Frequency", chance.m_Frequency);
            modifiers.push_back(chance);
        }))
        m_Modifiers = std::move(modifiers);
    Detail::ReadRecordList(context, fields, "_GeneratorRules", m_GeneratorRules);
    context.Read(fields, "_ChanceThresholdForAllUpper", m_ChanceThresholdForAllUpper);
    context.Read(fields, "_ChanceThresholdForAllLower", m_ChanceThresholdForAllLower);
    context.Read(fields, "_ChanceThresholdForFirstLower", m_ChanceThresholdForFirstLower);
}

void WordGenerator::OnAfterDeserialize()
{
    // Given modifiers win over the thresholds. The code below adds at least the Default entry, so
    // a second call changes nothing.
    if (!m_Modifiers.empty())
        return;
    const float allUpper = m_ChanceThresholdForAllUpper;
    const float allLower = m_ChanceThresholdForAllLower;
    const float firstLower = m_ChanceThresholdForFirstLower;
    // The thresholds are cumulative bounds, and each weight is the gap between two neighbours.
    // With 0.3, 0.6 and 0.65 the weights are Default 0.35, AllUpper 0.3, AllLower 0.3 and
    // FirstLower 0.05, which add up to 1.
    m_Modifiers.emplace_back(WordModifier::Default, 1.0f - firstLower);
    if (allUpper > 0.0f)
        m_Modifiers.emplace_back(WordModifier::AllUpper, allUpper);
    // A gap of zero or less adds no entry: equal bounds for upper and lower leave AllLower out.
    if (allLower - allUpper > 0.0f)
        m_Modifiers.emplace_back(WordModifier::AllLower, allLower - allUpper);
    if (firstLower - allLower > 0.0f)
        m_Modifiers.emplace_back(WordModifier::FirstLower, firstLower - allLower);
}

} // namespace Vesk::Utils::WordGenerating
