#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Vector2.h"
#include "utils/wordgenerator/AWordGenerationSet.h"

namespace Vesk::Utils::WordGenerating
{

/// A random whole number in a range, padded with leading zeros to a least number of digits.
class RandomNumberSet : public AWordGenerationSet
{
public:
    /// The most digits the padding writes, so that authored data cannot ask for a huge text.
    static constexpr int32_t MAX_DIGITS = 64;

    /// Digits written at least, leading zeros included; below 1 counts as 1 ("_MinDigits").
    int32_t m_MinDigits = 1;
    /// The range: x from, y to ("_FromTo").
    Engine::Vector2 m_FromTo{0.0f, 10000.0f};

    /// A float drawn in the range, rounded to a whole number (halves away from zero) and padded to MinDigits
    /// digits: with MinDigits 4, 427.6 gives "0428".
    std::string GetRandomWordPart(const std::shared_ptr<Helpers::Random::IRandom>& random) override;

    /// Reads the identifier, "_MinDigits" and "_FromTo"; a digit count above MAX_DIGITS is reported and capped.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    // "0" once per digit, built on first use; cleared when the fields are read again.
    std::string _formatString;
};

} // namespace Vesk::Utils::WordGenerating
