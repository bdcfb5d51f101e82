/*
 * Shows what a level adds by asking the template for its modifier at that level and at the one
 * before, then subtracting the values. A float pair is tried first, then an int pair. A linear
 * float template with base 10 and step 2.5 gives 17.5 - 15 at level 3, shown as 2.5.
 */
#include "progression/modifiers/IncrementLevelableModifierLocalizer.h"

#include <limits>
#include <string>

#include "platform/text/NumberFormat.h"
#include "progression/modifiers/AFloatModifier.h"
#include "progression/modifiers/AIntModifier.h"

namespace Vesk::Modifiers
{

std::string IncrementLevelableModifierLocalizer::GetValueText(ILevelableModifierTemplate& modifierTemplate,
                                                              int32_t level)
{
    // The lowest level has none before it and subtracting 1 would overflow, so it is compared with
    // itself.
    const int32_t previousLevel = level == std::numeric_limits<int32_t>::min() ? level : level - 1;
    Engine::Ptr<IModifier> current = modifierTemplate.GetModifier({}, level, nullptr, nullptr);
    Engine::Ptr<IModifier> previous = modifierTemplate.GetModifier({}, previousLevel, nullptr, nullptr);
    // A null modifier casts to null, so a template without one falls through to the empty text.
    auto* currentFloat = dynamic_cast<AFloatModifier<>*>(current.get());
    auto* previousFloat = dynamic_cast<AFloatModifier<>*>(previous.get());
    if (currentFloat != nullptr && previousFloat != nullptr)
        // Seven significant digits, as a float holds: 0.3 - 0.2 shows as 0.1, not 0.10000002.
        return Engine::FormatCustom(currentFloat->Value() - previousFloat->Value(), "0.######");
    auto* currentInt = dynamic_cast<AIntModifier<>*>(current.get());
    auto* previousInt = dynamic_cast<AIntModifier<>*>(previous.get());
    // Widened first: 2000000000 - (-2000000000) does not fit 32 bits.
    if (currentInt != nullptr && previousInt != nullptr)
        return std::to_string(static_cast<int64_t>(currentInt->Value()) - previousInt->Value());
    return {};
}

} // namespace Vesk::Modifiers
