#pragma once

#include <cstdint>
#include <vector>

#include "liveops/seasons/SeasonModules.h"

namespace Vesk::Seasonality
{

/// A timed module that multiplies the points of its season's listed battle passes while its window is open; each
/// module sets and removes only its own modifier, so several stack.
class BattlePassPointsMultiplierSeasonModule final : public TimedSeasonModule
{
public:
    int32_t PointsMultiplier() const { return m_PointsMultiplier; }
    void SetPointsMultiplier(int32_t multiplier) { m_PointsMultiplier = multiplier; }
    const std::vector<Engine::Ptr<SeasonModuleID>>& BattlePassModuleIDs() const { return m_BattlePassModuleIDs; }
    void SetBattlePassModuleIDs(std::vector<Engine::Ptr<SeasonModuleID>> ids)
    {
        m_BattlePassModuleIDs = std::move(ids);
    }

    /// Reads the timed module's fields, "_PointsMultiplier" and "_BattlePassModuleIDs".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    static void DescribeJson(Serialization::JsonDescription<BattlePassPointsMultiplierSeasonModule>& json);

protected:
    void OnStateChanged(bool isActive) override;

private:
    int32_t m_PointsMultiplier = 5;
    std::vector<Engine::Ptr<SeasonModuleID>> m_BattlePassModuleIDs;
};

} // namespace Vesk::Seasonality
