/*
 * Two kinds of speed change, one additive and one multiplying, each passing its authored number to
 * the group's GearSpeedInfo, which does the combining.
 */
#include "gameplay/gears/AGearSpeedModifier.h"

#include "gameplay/gears/GearSpeedInfo.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/text/NumberFormat.h"

namespace Cogfront
{

void BasePercentageGearSpeedModifier::ModifySpeed(GearSpeedInfo& speed) const
{
    // The value is in percent, not a fraction: 50 means fifty percent.
    speed.AddPercentageBonus(m_PercentageBonus);
}

std::string BasePercentageGearSpeedModifier::GetFormattedValue() const
{
    // The second section of the pattern serves negative values, so zero takes the first and also
    // gets a plus sign.
    return Engine::FormatCustom(m_PercentageBonus, "+0.##;-0.##") + "%";
}

void BasePercentageGearSpeedModifier::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_PercentageBonus", m_PercentageBonus);
}

void MultiplyGearSpeedModifier::ModifySpeed(GearSpeedInfo& speed) const
{
    speed.AddSpeedBonusMultiplier(m_SpeedMultiplier);
}

std::string MultiplyGearSpeedModifier::GetFormattedValue() const
{
    return "x" + Engine::FormatInvariant(m_SpeedMultiplier, "G");
}

void MultiplyGearSpeedModifier::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_SpeedMultiplier", m_SpeedMultiplier);
}

} // namespace Cogfront
