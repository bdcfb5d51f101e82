#pragma once

#include "liveops/seasons/BattlePassSeasonModule.h"
#include "liveops/seasons/BattlePassTrack.h"
#include "liveops/seasons/SeasonModuleID.h"

namespace Vesk::Seasonality::Views
{

/// What the battle-pass windows open with: the pass's identifier.
struct BattlePassWindowContext
{
    Engine::Ptr<SeasonModuleID> BattlePassID;
};

/// What a track's unlock window opens with.
struct BattlePassTrackContext
{
    Engine::Ptr<BattlePassSeasonModule> Module;
    Engine::Ptr<BattlePassTrackDefinition> TackDefinition;
};

} // namespace Vesk::Seasonality::Views
