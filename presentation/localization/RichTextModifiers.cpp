#include "presentation/localization/RichTextModifiers.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/text/HT.h"

namespace Vesk::Localization::Bridge::RichTextModifiers
{

namespace
{

bool Has(FontStyles styles, FontStyles flag)
{
    return (static_cast<int32_t>(styles) & static_cast<int32_t>(flag)) != 0;
}

std::string Wrap(const std::string& text, const char* tag) { return fmt::format("<{0}>{1}</{0}>", tag, text); }

} // namespace

std::string ColorRichTextModifier::Apply(const std::string& text) const
{
    return Core::Debugging::HtmlBuilder::HT::Color(text, m_Color).ToString();
}

std::string SizeRichTextModifier::Apply(const std::string& text) const
{
    return fmt::format("<size={}%>{}</size>", m_SizeMultiplier * 100.0f, text);
}

std::string StyleRichTextModifier::Apply(const std::string& text) const
{
    std::string result = text;
    if (Has(m_FontStyle, FontStyles::Bold))
        result = Wrap(result, "b");
    if (Has(m_FontStyle, FontStyles::Italic))
        result = Wrap(result, "i");
    if (Has(m_FontStyle, FontStyles::Underline))
        result = Wrap(result, "u");
    if (Has(m_FontStyle, FontStyles::LowerCase))
        std::transform(result.begin(), result.end(), result.begin(),
                       [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    if (Has(m_FontStyle, FontStyles::UpperCase))
        std::transform(result.begin(), result.end(), result.begin(),
                       [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    if (Has(m_FontStyle, FontStyles::Strikethrough))
        result = Wrap(result, "s");
    return result;
}

} // namespace Vesk::Localization::Bridge::RichTextModifiers
