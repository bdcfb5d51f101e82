/*
 * Gives syllables either by independent random picks or by walking through a shuffled copy of the
 * list. The copy, its shuffled flag and the position last from call to call until ResetState
 * clears them together.
 */
#include "utils/wordgenerator/SyllableSet.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/random/Random.h"
#include "utils/randompicks/RandomItemPicks.h"
#include "utils/wordgenerator/WordGenerationRandom.h"

namespace Vesk::Utils::WordGenerating
{

std::string SyllableSet::GetRandomWordPart(const std::shared_ptr<Helpers::Random::IRandom>& random)
{
    namespace RandomHelper = Helpers::Random::RandomHelper;
    if (!m_MinimizeRepetition)
        return RandomHelper::RandomItem(m_Syllables, Detail::SourceOrEngine(random));

    // Works on a copy, so the authored order in m_Syllables stays as it is. While the copy has
    // entries, changes to m_Syllables do not reach it; ResetState makes the next draw copy again.
    if (_runtimeSyllables.empty())
        _runtimeSyllables = m_Syllables;
    if (_runtimeSyllables.empty())
        return {};
    if (!_isShuffled)
    {
        // The shuffle must not move the engine's global stream, whichever source it draws from.
        const Engine::RandomState saved = Engine::Random::State();
        RandomHelper::Shuffle(_runtimeSyllables, random ? random : RandomHelper::GlobalRng());
        _isShuffled = true;
        Engine::Random::SetState(saved);
    }
    if (_currentIndex < 0 || static_cast<size_t>(_currentIndex) >= _runtimeSyllables.size())
        _currentIndex = 0;
    std::string syllable = _runtimeSyllables[static_cast<size_t>(_currentIndex)];
    // Wraps to the start without a new shuffle: with three syllables the positions run 0, 1, 2, 0,
    // 1, 2.
    _currentIndex = static_cast<size_t>(_currentIndex) + 1 < _runtimeSyllables.size() ? _currentIndex + 1 : 0;
    return syllable;
}

void SyllableSet::ResetState()
{
    _runtimeSyllables.clear();
    _isShuffled = false;
    _currentIndex = 0;
}

void SyllableSet::Parse(std::string_view text)
{
    size_t start = 0;
    while (true)
    {
        // Without a further space, `npos` as the length takes the rest of the text. Two spaces in
        // a row, as in "ka  ro", give "ka", an empty piece and "ro"; an empty text adds one empty
        // piece.
        const size_t space = text.find(' ', start);
        m_Syllables.emplace_back(text.substr(start, space == std::string_view::npos ? space : space - start));
        if (space == std::string_view::npos)
            return;
        start = space + 1;
    }
}

void SyllableSet::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AWordGenerationSet::ReadFields(fields, context);
    context.Read(fields, "_MinimizeRepetition", m_MinimizeRepetition);
    context.Read(fields, "_Syllables", m_Syllables);
}

} // namespace Vesk::Utils::WordGenerating
