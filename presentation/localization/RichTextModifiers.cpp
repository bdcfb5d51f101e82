/*
 * Loads the settings of the rich-text modifiers from asset JSON and applies them to texts.
 * ReadFields overwrites the constructor's values; where a range is checked, the value is read into
 * a local first, so a missing or bad field keeps the old setting. Apply then works from those
 * settings alone and leaves its input unchanged, so one modifier can serve many texts.
 */
#include "presentation/localization/RichTextModifiers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/text/HT.h"
#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::Localization::Bridge::RichTextModifiers
{

void ARichTextModifier::ReadFields(const Engine::Json& /*fields*/, Engine::AssetLoadContext& /*context*/) {}

void ColorRichTextModifier::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Vesk::Utils::ReadAssetValue(fields, "_Color", m_Color, context);
}

void PrefixSuffixRichTextModifier::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Prefix", m_Prefix);
    context.Read(fields, "_Suffix", m_Suffix);
}

void SizeRichTextModifier::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    float multiplier = m_SizeMultiplier;
    if (!context.Read(fields, "_SizeMultiplier", multiplier))
        return;
    // NaN fails each ordered comparison, so `multiplier < 0.0f` alone would let it through;
    // isfinite also stops infinity.
    if (!std::isfinite(multiplier) || multiplier < 0.0f)
    {
        context.Error("_SizeMultiplier", "must be a finite number not below 0");
        return;
    }
    m_SizeMultiplier = multiplier;
}

void StyleRichTextModifier::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    int32_t flags = 0;
    if (!context.Read(fields, "_FontStyle", flags))
        return;
    // 127 is the sum of the seven flags, 1 + 2 + 4 + 8 + 16 + 32 + 64, so no undeclared bit
    // reaches the enum.
    if (flags < 0 || flags > 127)
    {
        context.Error("_FontStyle", "must be a sum of font-style flags (0 to 127), but is " + std::to_string(flags));
        return;
    }
    m_FontStyle = static_cast<FontStyles>(flags);
}

namespace
{

bool Has(FontStyles styles, FontStyles flag)
{
    return (static_cast<int32_t>(styles) & static_cast<int32_t>(flag)) != 0;
}

// {0} is used twice, so the opening and closing tags cannot differ.
std::string Wrap(const std::string& text, const char* tag) { return fmt::format("<{0}>{1}</{0}>", tag, text); }

} // namespace

std::string ColorRichTextModifier::Apply(const std::string& text) const
{
    return Core::Debugging::HtmlBuilder::HT::Color(text, m_Color).ToString();
}

std::string SizeRichTextModifier::Apply(const std::string& text) const
{
    // The multiplier becomes a percentage: 1.5 gives "<size=150%>".
    return fmt::format("<size={}%>{}</size>", m_SizeMultiplier * 100.0f, text);
}

std::string StyleRichTextModifier::Apply(const std::string& text) const
{
    // The order of steps is part of the result: earlier tags end up innermost, so bold with italic
    // gives "<i><b>x</b></i>".
    std::string result = text;
    if (Has(m_FontStyle, FontStyles::Bold))
        result = Wrap(result, "b");
    if (Has(m_FontStyle, FontStyles::Italic))
        result = Wrap(result, "i");
    if (Has(m_FontStyle, FontStyles::Underline))
        result = Wrap(result, "u");
    // Only ASCII letters change, so the bytes of UTF-8 characters such as "ü" stay whole. When
    // both case flags are set, the upper-case step runs last and wins.
    if (Has(m_FontStyle, FontStyles::LowerCase))
        std::transform(result.begin(), result.end(), result.begin(),
                       [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    if (Has(m_FontStyle, FontStyles::UpperCase))
        std::transform(result.begin(), result.end(), result.begin(),
                       [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    // Wrapped after the case steps, so this tag stays lower case.
    if (Has(m_FontStyle, FontStyles::Strikethrough))
        result = Wrap(result, "s");
    return result;
}

} // namespace Vesk::Localization::Bridge::RichTextModifiers
