#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "platform/object/Object.h"
#include "utils/random/IRandom.h"
#include "utils/wordgenerator/WordGenerationUnit.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::Utils::WordGenerating
{

/// One way of building a word: its units in output order, optionally separated by special symbols, with
/// filters against similar or touching parts.
class WordGeneratorRule : public Engine::Object
{
public:
    /// The rule's weight among the generator's rules ("_Frequency").
    float m_Frequency = 1.0f;
    /// The units, in output order ("_Units").
    std::vector<Engine::Ptr<WordGenerationUnit>> m_Units;
    /// The chance of a symbol in front of a part that starts with a digit or a capital ("_ChanceSeparateWithSymbols").
    float m_ChanceSeparateWithSymbols = 0.0f;
    /// The symbols to separate with ("_SpecialSymbols", one character each).
    std::vector<char32_t> m_SpecialSymbols;
    /// Refuses a part whose start repeats the end of the part before ("_PreventTokensTouchingWithSameLetter").
    bool m_PreventTokensTouchingWithSameLetter = false;
    /// Refuses a part contained in an earlier part, or containing one ("_PreventSimilarTokens").
    bool m_PreventSimilarTokens = false;

    /// The rule's weight.
    float Frequency() const { return m_Frequency; }
    /// The units.
    const std::vector<Engine::Ptr<WordGenerationUnit>>& Units() const { return m_Units; }
    /// The chance of a separating symbol.
    float ChanceSeparateWithSymbols() const { return m_ChanceSeparateWithSymbols; }
    /// The separating symbols.
    const std::vector<char32_t>& SpecialSymbols() const { return m_SpecialSymbols; }
    /// Whether touching parts are refused.
    bool PreventTokensTouchingWithSameLetter() const { return m_PreventTokensTouchingWithSameLetter; }
    /// Whether similar parts are refused.
    bool PreventSimilarTokens() const { return m_PreventSimilarTokens; }
    /// Whether the editor shows the symbol list: only with a chance of symbols.
    bool ShowSpecialSymbols() const { return m_ChanceSeparateWithSymbols > 0.0f; }

    /// The rule's word, drawn from `random` (the engine's global generator when missing). Every present unit
    /// draws one float; a used unit draws a second one, its set's draws for each part tried and one integer for an
    /// inserted symbol. A unit without a set or a part that stays empty adds nothing.
    std::string GenerateRandomOutput(const std::shared_ptr<Helpers::Random::IRandom>& random);

    /// Whether `token` may follow `previousTokens` under the rule's filters (ignoring case; the similarity test
    /// also ignores outer white space).
    bool IsSatisfactory(std::string_view token, const std::vector<std::string>& previousTokens) const;

    /// The identifiers of the units' sets joined by " + ", each in parentheses when it may be left out.
    std::string GetInspectorTitle() const;
    /// The sets' examples (drawn with no source) run together, each in parentheses when it may be left out.
    std::string GetExample(bool forceRefresh);

    /// Resets the state of every unit's set.
    void ResetState();

    /// Reads the rule's fields from its object in the owning asset; a symbol that is not one character is
    /// reported and left out.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

} // namespace Vesk::Utils::WordGenerating
