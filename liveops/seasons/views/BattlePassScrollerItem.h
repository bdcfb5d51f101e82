#pragma once

#include <cstdint>

#include "liveops/seasons/BattlePassEvents.h"
#include "liveops/seasons/BattlePassSeasonModule.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Seasonality::Views
{

/// What one cell of the tier list shows; the kinds below say which cell.
class BattlePassScrollerItemData : public Engine::Object
{
public:
    ~BattlePassScrollerItemData() override = default;
};

/// The first cell of the list.
class BattlePassScrollerHeaderData final : public BattlePassScrollerItemData
{
public:
    BattlePassScrollerHeaderData(Engine::Ptr<BattlePassSeasonModule> module, BattlePassClaimMode claimMode)
        : Module(std::move(module)), ClaimMode(claimMode)
    {
    }
    Engine::Ptr<BattlePassSeasonModule> Module;
    BattlePassClaimMode ClaimMode;
};

/// The last cell of the list: the bonus bank.
class BattlePassScrollerFooterData final : public BattlePassScrollerItemData
{
public:
    BattlePassScrollerFooterData(Engine::Ptr<BattlePassSeasonModule> module, BattlePassClaimMode claimMode)
        : Module(std::move(module)), ClaimMode(claimMode)
    {
    }
    Engine::Ptr<BattlePassSeasonModule> Module;
    BattlePassClaimMode ClaimMode;
};

/// The cell of one tier.
class BattlePassScrollerTierData final : public BattlePassScrollerItemData
{
public:
    BattlePassScrollerTierData(Engine::Ptr<BattlePassSeasonModule> module, BattlePassClaimMode claimMode,
                               int32_t tierIndex)
        : Module(std::move(module)), ClaimMode(claimMode), TierIndex(tierIndex)
    {
    }
    Engine::Ptr<BattlePassSeasonModule> Module;
    BattlePassClaimMode ClaimMode;
    int32_t TierIndex;
};

/// A cell of the tier list: given its data when the list shows it, cleared when the list takes it back.
class BattlePassScrollerItem : public Engine::MonoBehaviour
{
public:
    const Engine::Ptr<BattlePassScrollerItemData>& Data() const { return _data; }

    /// The list shows the cell again with the same data.
    virtual void RefreshCellView() {}
    /// Keeps the data.
    virtual void SetData(const Engine::Ptr<BattlePassScrollerItemData>& data) { _data = data; }
    /// The list took the cell back; nothing here.
    virtual void Clear() {}

protected:
    Engine::Ptr<BattlePassScrollerItemData> _data;
};

} // namespace Vesk::Seasonality::Views
