#pragma once

#include <cstdint>
#include <vector>

#include "liveops/seasons/SeasonalityManager.h"
#include "liveops/seasons/views/BattlePassScrollerItem.h"
#include "platform/assets/Prefab.h"
#include "platform/ui/IRecyclingListCellSource.h"
#include "platform/ui/RecyclingVerticalList.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::Seasonality::Views
{

/// Which side of a cell template is its length in the list.
enum class ScrollerDirection : int32_t
{
    Horizontal = 0,
    Vertical = 1,
};

/// The list of a pass's tiers: an optional header cell, one cell per track tier, an optional footer cell (the bonus
/// bank), built by the recycling list it feeds.
class BattlePassScrollerController final : public View::AViewBehaviour, public Engine::IRecyclingListCellSource
{
public:
    /// Set before the controller wakes.
    void SetScroller(Engine::Ptr<Engine::RecyclingVerticalList> scroller) { _scroller = std::move(scroller); }
    void SetScrollerDirection(ScrollerDirection direction) { m_ScrollerDirection = direction; }
    /// Cell templates; each root holds a `BattlePassScrollerItem` (the tier one a `BattlePassTierDisplay`).
    void SetCellTemplates(Engine::Ptr<Engine::Prefab> header, Engine::Ptr<Engine::Prefab> tier,
                          Engine::Ptr<Engine::Prefab> footer)
    {
        m_HeaderScrollerPrefab = std::move(header);
        m_TierScrollerPrefab = std::move(tier);
        m_FooterScrollerPrefab = std::move(footer);
    }
    void SetScrollToTierTweenTime(float seconds) { m_ScrollToTierTweenTime = seconds; }
    BattlePassClaimMode ClaimMode() const { return m_BattlePassClaimMode; }
    void SetClaimMode(BattlePassClaimMode mode) { m_BattlePassClaimMode = mode; }
    const Engine::Ptr<BattlePassSeasonModule>& Module() const { return _module; }
    const std::vector<Engine::Ptr<BattlePassScrollerItemData>>& ItemData() const { return _itemData; }

    /// Shows the active pass of the identifier; nothing when there is none.
    void SetBattlePass(const Engine::Ptr<SeasonModuleID>& id);
    void SetBattlePass(const Engine::Ptr<BattlePassSeasonModule>& module);
    /// Glides to centre the cell at `tier` (a header cell counts).
    void ScrollToTier(int32_t tier);
    /// Reloads the list where it stands.
    void Refresh();

    int GetNumberOfCells(Engine::RecyclingVerticalList& list) override;
    float GetCellViewSize(Engine::RecyclingVerticalList& list, int dataIndex) override;
    Engine::Ptr<Engine::GameObject> GetCellView(Engine::RecyclingVerticalList& list, int dataIndex) override;

    /// Reads "_ScrollerDirection", "_HeaderScrollerPrefab", "_TierScrollerPrefab", "_FooterScrollerPrefab",
    /// "_ScrollToTierTweenTime" and "BattlePassClaimMode".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RebuildItemData();
    Engine::Ptr<Engine::Prefab> TemplateOf(int dataIndex) const;
    void OnCellRecycled(Engine::Ptr<Engine::GameObject> cell);
    Engine::Signal<Engine::Ptr<Engine::GameObject>>::Callback RecycleHandler()
    {
        return Engine::Signal<Engine::Ptr<Engine::GameObject>>::Callback::Bind(
                   this, &BattlePassScrollerController::OnCellRecycled)
            .ToWeak();
    }

    Engine::Ptr<Engine::RecyclingVerticalList> _scroller;
    ScrollerDirection m_ScrollerDirection = ScrollerDirection::Horizontal;
    Engine::Ptr<Engine::Prefab> m_HeaderScrollerPrefab;
    Engine::Ptr<Engine::Prefab> m_TierScrollerPrefab;
    Engine::Ptr<Engine::Prefab> m_FooterScrollerPrefab;
    float m_ScrollToTierTweenTime = 0.5f;
    std::vector<Engine::Ptr<BattlePassScrollerItemData>> _itemData;
    BattlePassClaimMode m_BattlePassClaimMode = BattlePassClaimMode::Single;
    Engine::Weak<SeasonalityManager> _manager;
    Engine::Ptr<BattlePassSeasonModule> _module;
};

} // namespace Vesk::Seasonality::Views

template <> struct Engine::EnumRange<Vesk::Seasonality::Views::ScrollerDirection>
{
    static constexpr auto First = Vesk::Seasonality::Views::ScrollerDirection::Horizontal,
                          Last = Vesk::Seasonality::Views::ScrollerDirection::Vertical;
};
