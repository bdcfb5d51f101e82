/*
 * Shows a levelable modifier's whole value at a level by passing on the template's own formatted
 * text unchanged.
 */
#include "progression/modifiers/TotalLevelableModifierLocalizer.h"

namespace Vesk::Modifiers
{

std::string TotalLevelableModifierLocalizer::GetValueText(ILevelableModifierTemplate& modifierTemplate, int32_t level)
{
    return modifierTemplate.GetFormatedValue(level);
}

} // namespace Vesk::Modifiers
