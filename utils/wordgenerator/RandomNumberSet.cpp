/*
 * Draws a float from the range and writes it as a rounded, zero-padded whole number. The padding
 * text is cached between draws, and reading the fields drops it so that a new digit count takes
 * effect.
 */
#include "utils/wordgenerator/RandomNumberSet.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/assets/AssetLoadContext.h"
#include "utils/wordgenerator/WordGenerationRandom.h"

namespace Vesk::Utils::WordGenerating
{

std::string RandomNumberSet::GetRandomWordPart(const std::shared_ptr<Helpers::Random::IRandom>& random)
{
    // Clamped here as well, since m_MinDigits is public and can be set without ReadFields.
    if (_formatString.empty())
        _formatString.assign(static_cast<size_t>(std::clamp(m_MinDigits, 1, MAX_DIGITS)), '0');
    const float value = Detail::SourceOrEngine(random)->NextFloat(m_FromTo.x, m_FromTo.y);
    // Returned before the formatting, which would otherwise pad these texts with zeros.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    const double rounded = std::round(static_cast<double>(value));
    std::string digits = fmt::format("{:.0f}", std::fabs(rounded));
    if (digits.size() < _formatString.size())
        digits.insert(0, _formatString.size() - digits.size(), '0');
    // The sign comes on top of the padded digits: with 4 digits, -7.2 gives "-0007". A draw of
    // -0.4 rounds to negative zero, which is not below 0, so it gets no sign.
    return rounded < 0.0 ? "-" + digits : digits;
}

void RandomNumberSet::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AWordGenerationSet::ReadFields(fields, context);
    if (context.Read(fields, "_MinDigits", m_MinDigits) && m_MinDigits > MAX_DIGITS)
    {
        context.NonFatalError("_MinDigits", "is above " + std::to_string(MAX_DIGITS) + "; it is capped there");
        m_MinDigits = MAX_DIGITS;
    }
    context.Read(fields, "_FromTo", m_FromTo);
    _formatString.clear();
}

} // namespace Vesk::Utils::WordGenerating
