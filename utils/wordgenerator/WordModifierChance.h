#pragma once

#include <cstdint>

#include "utils/wordgenerator/WordModifier.h"

namespace Vesk::Utils::WordGenerating
{

/// A case modifier with its weight among the generator's modifiers.
class WordModifierChance
{
public:
    WordModifierChance() = default;
    /// A chance of `modifier` with weight `frequency`.
    WordModifierChance(WordModifier modifier, float frequency) : m_Modifier(modifier), m_Frequency(frequency) {}

    /// The modifier ("_Modifier").
    WordModifier m_Modifier = WordModifier::Default;
    /// Its weight ("_Frequency").
    float m_Frequency = 1.0f;

    /// The modifier.
    WordModifier Modifier() const { return m_Modifier; }
    /// Its weight.
    float Frequency() const { return m_Frequency; }

    /// Chances are equal when their modifiers are, whatever their weights.
    friend bool operator==(const WordModifierChance& a, const WordModifierChance& b)
    {
        return a.m_Modifier == b.m_Modifier;
    }
    /// The modifier's numeric value.
    int32_t GetHashCode() const { return static_cast<int32_t>(m_Modifier); }
};

} // namespace Vesk::Utils::WordGenerating
