#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Cogfront
{

class GearChanceTablePreset;
class ShopChanceTableWaveRangeElement;

/// The gear shop's settings for every level.
class GearShopGlobalConfig : public Engine::ScriptableObject
{
public:
    /// "_BaseLuck": the shop luck before modifiers.
    float BaseLuck() const { return m_BaseLuck; }
    void SetBaseLuck(float luck) { m_BaseLuck = luck; }

    /// "_ChanceTableWaveRange": the shop's chance tables by wave, unless the world overrides them; sorted by index.
    const std::vector<Engine::Ptr<ShopChanceTableWaveRangeElement>>& ChanceTableWaveRange() const
    {
        return m_ChanceTableWaveRange;
    }
    void SetChanceTableWaveRange(std::vector<Engine::Ptr<ShopChanceTableWaveRangeElement>> ranges);
    /// The chance table of the first range whose index is at least `waveIndex`, else the last range's; none for no
    /// ranges.
    Engine::Ptr<GearChanceTablePreset> GetShopChanceTableForWave(int32_t waveIndex) const;

    /// Reads "_BaseLuck" and "_ChanceTableWaveRange" (inline ranges of "_Index" and "_ChancePreset").
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    float m_BaseLuck = 0.2f;
    std::vector<Engine::Ptr<ShopChanceTableWaveRangeElement>> m_ChanceTableWaveRange;
};

} // namespace Cogfront
