#pragma once

#include "progression/modifiers/ALevelableModifierLocalizer.h"

namespace Vesk::Modifiers
{

/// Text of a levelable modifier's total value at a level.
class TotalLevelableModifierLocalizer : public ALevelableModifierLocalizer
{
protected:
    /// The template's formatted value at `level`.
    std::string GetValueText(ILevelableModifierTemplate& modifierTemplate, int32_t level) override;
};

} // namespace Vesk::Modifiers
