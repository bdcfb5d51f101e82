/*
 * Scales the tint of the panel's direct element backgrounds: a channel of 0.26 at multiplier 2
 * gives 0.52.
 */
#include "utils/cheats/CheatsGUIColorPreset.h"

namespace Vesk::Debugging::Cheats
{

Engine::Color CheatsGUIColorPreset::GetColorTint() const
{
    if (m_BkgColorTintMultiplier == 1.0f)
        return m_DirectColorTint;
    return m_DirectColorTint * m_BkgColorTintMultiplier;
}

} // namespace Vesk::Debugging::Cheats
