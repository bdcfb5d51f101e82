/*
 * Couples a localized text with two optional colours, each behind its own flag; all four values
 * are fixed at construction and only handed out here.
 */
#pragma once

#include "platform/math/Color.h"
#include "presentation/localization/LocalizedString.h"

namespace Vesk::Localization
{

/// A localized text with colours the dialogs apply.
class ColoredLocalizedString : public LocalizedString
{
public:
    // The base starts as an empty reference, so the text is "Undefined Term" until a term or a
    // fallback is set.
    ColoredLocalizedString(bool useColor, Engine::Color color, bool useSecondaryColor, Engine::Color secondaryColor)
        : m_UseColor(useColor), m_Color(color), m_UseSecondaryColor(useSecondaryColor), m_SecondaryColor(secondaryColor)
    {
    }

    bool UseColor() const { return m_UseColor; }
    // Returned whatever the flag says, so check UseColor() first.
    Engine::Color Color() const { return m_Color; }
    bool UseSecondaryColor() const { return m_UseSecondaryColor; }
    Engine::Color SecondaryColor() const { return m_SecondaryColor; }

private:
    bool m_UseColor;
    Engine::Color m_Color;
    bool m_UseSecondaryColor;
    Engine::Color m_SecondaryColor;
};

} // namespace Vesk::Localization
