#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "utils/wordgenerator/AWordGenerationSet.h"

namespace Vesk::Utils::WordGenerating
{

/// A list of syllables, drawn at random or, to minimise repetition, in one shuffled order that repeats.
class SyllableSet : public AWordGenerationSet
{
public:
    /// Whether every syllable comes once per pass through a shuffled order ("_MinimizeRepetition").
    bool m_MinimizeRepetition = false;
    /// The syllables ("_Syllables").
    std::vector<std::string> m_Syllables;

    /// A syllable: drawn by index, or the next one of the shuffled order. The empty text for a set without
    /// syllables, with no draw.
    std::string GetRandomWordPart(const std::shared_ptr<Helpers::Random::IRandom>& random) override;
    /// Forgets the shuffled order and its position.
    void ResetState() override;

    /// Appends the pieces of `text` split at every single space (empty pieces kept).
    void Parse(std::string_view text);

    /// Reads the identifier, "_MinimizeRepetition" and "_Syllables".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<std::string> _runtimeSyllables;
    bool _isShuffled = false;
    int32_t _currentIndex = 0;
};

} // namespace Vesk::Utils::WordGenerating
