#pragma once

#include "platform/math/Color.h"
#include "platform/ui/ColorBlock.h"

namespace Vesk::Debugging::Cheats
{

/// The colours of the cheats panel: element, button and category backgrounds for the default, correct and incorrect
/// states, and the tint that the direct element colours are multiplied by.
class CheatsGUIColorPreset
{
public:
    Engine::Color DefaultElementBkgColor() const { return m_DefaultElementBkgColor; }
    Engine::Color CorrectElementBkgColor() const { return m_CorrectElementBkgColor; }
    Engine::Color IncorrectElementBkgColor() const { return m_IncorrectElementBkgColor; }
    float BkgColorTintMultiplier() const { return m_BkgColorTintMultiplier; }
    Engine::Color DirectColorTint() const { return m_DirectColorTint; }
    Engine::Color DefaultValueTextColor() const { return m_DefaultValueTextColor; }
    Engine::Color DefaultNameTextColor() const { return m_DefaultNameTextColor; }
    const Engine::ColorBlock& DefaultButtonColors() const { return m_DefaultButtonColors; }
    const Engine::ColorBlock& CorrectButtonColors() const { return m_CorrectButtonColors; }
    const Engine::ColorBlock& IncorrectButtonColors() const { return m_IncorrectButtonColors; }
    Engine::Color DefaultCategoryBkgColor() const { return m_DefaultCategoryBkgColor; }
    Engine::Color CorrectCategoryBkgColor() const { return m_CorrectCategoryBkgColor; }
    Engine::Color IncorrectCategoryBkgColor() const { return m_IncorrectCategoryBkgColor; }

    /// The direct tint times the multiplier (unchanged for a multiplier of exactly 1).
    Engine::Color GetColorTint() const;
    /// The default element background times the tint, channel by channel.
    Engine::Color DefaultDirectElementBkgColor() const { return m_DefaultElementBkgColor * GetColorTint(); }
    /// The correct element background times the tint.
    Engine::Color CorrectDirectElementBkgColor() const { return m_CorrectElementBkgColor * GetColorTint(); }
    /// The incorrect element background times the tint.
    Engine::Color IncorrectDirectElementBkgColor() const { return m_IncorrectElementBkgColor * GetColorTint(); }
    /// Sets the multiplier of the direct tint.
    void SetBkgColorTintMultiplier(float multiplier) { m_BkgColorTintMultiplier = multiplier; }

private:
    Engine::Color m_DefaultElementBkgColor{66.0f / 255.0f, 66.0f / 255.0f, 66.0f / 255.0f, 1.0f};
    Engine::Color m_CorrectElementBkgColor{56.0f / 255.0f, 79.0f / 255.0f, 46.0f / 255.0f, 1.0f};
    Engine::Color m_IncorrectElementBkgColor{84.0f / 255.0f, 56.0f / 255.0f, 50.0f / 255.0f, 1.0f};
    float m_BkgColorTintMultiplier = 1.0f;
    Engine::Color m_DirectColorTint{0.26f, 0.26f, 0.26f, 1.0f};
    Engine::Color m_DefaultValueTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color m_DefaultNameTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::ColorBlock m_DefaultButtonColors;
    Engine::ColorBlock m_CorrectButtonColors;
    Engine::ColorBlock m_IncorrectButtonColors;
    Engine::Color m_DefaultCategoryBkgColor;
    Engine::Color m_CorrectCategoryBkgColor;
    Engine::Color m_IncorrectCategoryBkgColor;
};

} // namespace Vesk::Debugging::Cheats
