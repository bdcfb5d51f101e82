#pragma once

#include "progression/modifiers/ALevelableModifierLocalizer.h"

namespace Vesk::Modifiers
{

/// Text of what one level adds to a levelable modifier: its value at a level less its value at the level before.
class IncrementLevelableModifierLocalizer : public ALevelableModifierLocalizer
{
protected:
    /// The difference as text; empty when the template makes no float or int modifier.
    std::string GetValueText(ILevelableModifierTemplate& modifierTemplate, int32_t level) override;
};

} // namespace Vesk::Modifiers
