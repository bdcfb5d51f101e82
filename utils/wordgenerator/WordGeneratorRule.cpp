/*
 * Builds a word by going through the units in order, letting chance decide on each, and joining
 * the parts their sets give. A part that is too close to the earlier ones is drawn again a limited
 * number of times, and a symbol may be put before a part. The accepted parts are kept as a list
 * beside the output, because the checks compare whole parts and not the joined text. The title and
 * the example walk the same units without chances or symbols.
 */
#include "utils/wordgenerator/WordGeneratorRule.h"

#include "core/extensions/StringExtensions.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/text/Utf8.h"
#include "utils/randompicks/RandomItemPicks.h"
#include "utils/wordgenerator/RecordListReader.h"
#include "utils/wordgenerator/WordGenerationRandom.h"

namespace Vesk::Utils::WordGenerating
{

namespace
{

// A rule tries a unit's set this often in all before it keeps a refused part.
constexpr int kTokenAttempts = 6;

// Decoded to code points so that the checks compare and count characters; a letter such as "é"
// takes two bytes in UTF-8.
std::u32string LowerCodePoints(std::string_view text) { return Engine::DecodeUtf8(Engine::Utf8ToLower(text)); }

std::u32string Trimmed(std::u32string text)
{
    using Core::ExtensionMethods::StringExtensions::IsWhiteSpace;
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin]))
        ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Only these starts get a separating symbol in front.
bool IsDigitOrUpper(char32_t c) { return (c >= U'0' && c <= U'9') || Engine::ToLowerSimple(c) != c; }

// The example or title of each unit with a set, in parentheses when the unit may be left out.
template <class Part>
std::string JoinUnits(const std::vector<Engine::Ptr<WordGenerationUnit>>& units, std::string_view separator, Part part)
{
    std::string joined;
    bool first = true;
    for (const Engine::Ptr<WordGenerationUnit>& unit : units)
    {
        // Skipped before the separator is written, so a unit without a set leaves no stray " + "
        // in the title.
        if (!unit || !unit->GenerationSet())
            continue;
        if (!first)
            joined += separator;
        first = false;
        const bool optional = unit->ChanceToUse() < 1.0f;
        if (optional)
            joined += '(';
        joined += part(*unit->GenerationSet());
        if (optional)
            joined += ')';
    }
    return joined;
}

} // namespace

std::string WordGeneratorRule::GenerateRandomOutput(const std::shared_ptr<Helpers::Random::IRandom>& random)
{
    const std::shared_ptr<Helpers::Random::IRandom>& source = Detail::SourceOrEngine(random);
    std::string output;
    std::vector<std::string> previousTokens;
    for (const Engine::Ptr<WordGenerationUnit>& unit : m_Units)
    {
        // The comparison is >=, so a chance of 0 leaves the unit out even on a draw of 0. A
        // missing unit takes no draw, while a unit without a set still takes this one.
        if (!unit || source->NextFloat() >= unit->ChanceToUse())
            continue;
        const Engine::Ptr<AWordGenerationSet> set = unit->GenerationSet();
        if (!set)
            continue;
        // Receives `random` and not `source`, so that a set can still tell that no source was
        // given; SyllableSet chooses its shuffle source by that.
        std::string token = set->GetRandomWordPart(random);
        // The part above counts as the first attempt, so at most five more follow, and the sixth
        // is kept even when it is refused.
        for (int attempt = 1; attempt < kTokenAttempts && !IsSatisfactory(token, previousTokens); ++attempt)
            token = set->GetRandomWordPart(random);

        // Drawn before the tests below, so an empty part or a first part uses up as many values
        // here as any other.
        const float separate = source->NextFloat();
        if (token.empty())
            continue;
        size_t offset = 0;
        const char32_t first = Engine::DecodeUtf8(token, offset);
        // With '-' as the symbol, "Neo" followed by "7" can become "Neo-7", while "Neo" followed
        // by "ra" is joined directly. The symbol goes to the output alone, so the checks on later
        // parts do not see it.
        if (!previousTokens.empty() && separate < m_ChanceSeparateWithSymbols && IsDigitOrUpper(first) &&
            !m_SpecialSymbols.empty())
            Engine::AppendUtf8(output, Helpers::Random::RandomHelper::RandomItem(m_SpecialSymbols, source));
        output += token;
        previousTokens.push_back(std::move(token));
    }
    return output;
}

bool WordGeneratorRule::IsSatisfactory(std::string_view token, const std::vector<std::string>& previousTokens) const
{
    const std::u32string candidate = Trimmed(LowerCodePoints(token));
    if (m_PreventSimilarTokens)
        for (const std::string& previous : previousTokens)
        {
            const std::u32string earlier = Trimmed(LowerCodePoints(previous));
            // Refuses containment in either direction and regardless of case: "Neon" after "neo"
            // as well as "neo" after "Neon". The empty text is found in any text, so an empty part
            // is refused too once there is an earlier one.
            if (earlier.find(candidate) != std::u32string::npos || candidate.find(earlier) != std::u32string::npos)
                return false;
        }
    if (m_PreventTokensTouchingWithSameLetter && !previousTokens.empty())
    {
        const std::u32string last = LowerCodePoints(previousTokens.back());
        if (last.empty())
            return true;
        // Compares the letters that would meet: "Mira" then "Ana" is refused, as both are "a" in
        // lower case.
        if (!candidate.empty() && last.back() == candidate.front())
            return false;
        // Must come before the next comparison, where `last.size() - 2` would wrap around for a
        // single character.
        if (last.size() < 2 || candidate.size() < 2)
            return true;
        // Catches a doubled pair that the single-letter check lets through: "Kira" then "rato"
        // would repeat "ra".
        if (last.compare(last.size() - 2, 2, candidate, 0, 2) == 0)
            return false;
    }
    return true;
}

std::string WordGeneratorRule::GetInspectorTitle() const
{
    return JoinUnits(m_Units, " + ", [](AWordGenerationSet& set) { return set.Identifier(); });
}

std::string WordGeneratorRule::GetExample(bool forceRefresh)
{
    // The null source makes the sets draw from the engine's generator. A required "Ka" and an
    // optional "42" show as "Ka(42)".
    return JoinUnits(m_Units, "",
                     [forceRefresh](AWordGenerationSet& set) { return set.GetExample(forceRefresh, nullptr); });
}

void WordGeneratorRule::ResetState()
{
    for (const Engine::Ptr<WordGenerationUnit>& unit : m_Units)
        if (unit)
            unit->ResetState();
}

void WordGeneratorRule::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Frequency", m_Frequency);
    Detail::ReadRecordList(context, fields, "_Units", m_Units);
    context.Read(fields, "_ChanceSeparateWithSymbols", m_ChanceSeparateWithSymbols);
    std::vector<std::string> symbols;
    // The former symbols are cleared only after the list was read, so a failed read keeps them.
    if (context.Read(fields, "_SpecialSymbols", symbols))
    {
        m_SpecialSymbols.clear();
        for (size_t i = 0; i < symbols.size(); ++i)
        {
            // An empty entry has length 0 and is left out as well. Each kept entry is a single
            // code point, which is what the generation step appends.
            if (Engine::Utf8Length(symbols[i]) != 1)
            {
                context.NonFatalError("_SpecialSymbols[" + std::to_string(i) + "]",
                                      "is not one character; it is left out");
                continue;
            }
            size_t offset = 0;
            m_SpecialSymbols.push_back(Engine::DecodeUtf8(symbols[i], offset));
        }
    }
    context.Read(fields, "_PreventTokensTouchingWithSameLetter", m_PreventTokensTouchingWithSameLetter);
    context.Read(fields, "_PreventSimilarTokens", m_PreventSimilarTokens);
}

} // namespace Vesk::Utils::WordGenerating
