#pragma once

#include <utility>

#include "liveops/seasons/SeasonModuleID.h"
#include "platform/object/Object.h"

namespace Cogfront
{

/// What the battle-pass window opens with: the pass to show.
class BattlePassWindowContext final : public Engine::Object
{
public:
    explicit BattlePassWindowContext(Engine::Ptr<Vesk::Seasonality::SeasonModuleID> battlePassID)
        : m_BattlePassID(std::move(battlePassID))
    {
    }

    /// The identifier of the pass; may be missing or invalid, which the window refuses.
    const Engine::Ptr<Vesk::Seasonality::SeasonModuleID>& BattlePassID() const { return m_BattlePassID; }

private:
    Engine::Ptr<Vesk::Seasonality::SeasonModuleID> m_BattlePassID;
};

} // namespace Cogfront
