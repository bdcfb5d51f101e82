/*
 * Loads and holds the shop's base luck and wave ranges, leaving the reading, sorting and lookup of
 * ranges to the range element type.
 */
#include "gameplay/shop/GearShopGlobalConfig.h"

#include "gameplay/shop/GearChanceTablePreset.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

void GearShopGlobalConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_BaseLuck", m_BaseLuck);
    // Read into a local list first, so the current ranges stay when ReadList returns false.
    std::vector<Engine::Ptr<ShopChanceTableWaveRangeElement>> ranges;
    if (ShopChanceTableWaveRangeElement::ReadList(fields, "_ChanceTableWaveRange", context, ranges))
        m_ChanceTableWaveRange = std::move(ranges);
}

void GearShopGlobalConfig::SetChanceTableWaveRange(std::vector<Engine::Ptr<ShopChanceTableWaveRangeElement>> ranges)
{
    ShopChanceTableWaveRangeElement::SortByIndex(ranges);
    m_ChanceTableWaveRange = std::move(ranges);
}

// With ranges at 3 and 6, wave 4 uses the range at 6, and so does wave 9, being past the end.
Engine::Ptr<GearChanceTablePreset> GearShopGlobalConfig::GetShopChanceTableForWave(int32_t waveIndex) const
{
    return ShopChanceTableWaveRangeElement::ForWave(m_ChanceTableWaveRange, waveIndex);
}

} // namespace Cogfront
