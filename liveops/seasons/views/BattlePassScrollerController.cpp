/*
 * Feeds a recycling list with the cells of one battle pass. SetBattlePass stores the module,
 * rebuilds a flat vector of item data and reloads the list, which then asks back for the count,
 * size and view of each index. TemplateOf picks the prefab from the type of the item data, so the
 * vector's order alone fixes the layout. Awake must run before a pass is set by identifier, since
 * it finds the manager. Recycled cells are cleared before reuse.
 */
#include "liveops/seasons/views/BattlePassScrollerController.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Seasonality::Views
{

using Core::GlobalManager::AGame;

void BattlePassScrollerController::Awake()
{
    View::AViewBehaviour::Awake();
    if (Engine::IsAlive(_scroller))
    {
        // Listener and cell source are registered only here, so a scroller supplied later gets
        // neither.
        _scroller->onCellRecycled().AddListener(RecycleHandler());
        _scroller->SetCellSource(SharedAs<BattlePassScrollerController>());
    }
    Engine::Ptr<SeasonalityManager> manager;
    if (AGame::TryGetService(manager))
        _manager = manager;
    else
        VDEBUG_LOG_ERROR("SeasonalityManager not found!");
}

void BattlePassScrollerController::OnDestroy()
{
    if (Engine::IsAlive(_scroller))
        _scroller->onCellRecycled().RemoveListener(RecycleHandler());
    View::AViewBehaviour::OnDestroy();
}

void BattlePassScrollerController::OnCellRecycled(Engine::Ptr<Engine::GameObject> cell)
{
    if (const auto item = cell ? cell->GetComponent<BattlePassScrollerItem>() : nullptr)
        item->Clear();
}

void BattlePassScrollerController::SetBattlePass(const Engine::Ptr<SeasonModuleID>& id)
{
    // If the identifier is null or has no active pass, the list keeps the pass it had.
    Engine::Ptr<BattlePassSeasonModule> module;
    if (const auto manager = _manager.lock();
        id && manager && manager->TryGetActiveUniqueModule<BattlePassSeasonModule>(id.get(), module))
        SetBattlePass(module);
}

void BattlePassScrollerController::SetBattlePass(const Engine::Ptr<BattlePassSeasonModule>& module)
{
    _module = module;
    // The data must be rebuilt before ReloadData, which makes the list query it again.
    RebuildItemData();
    if (Engine::IsAlive(_scroller))
        _scroller->ReloadData();
}

void BattlePassScrollerController::RebuildItemData()
{
    _itemData.clear();
    // Without a pass or template the vector stays empty and the list has no cells.
    if (!_module || !_module->Template())
        return;
    // With a header, 50 track tiers and a footer there are 52 items: the header at 0, tier 0 at 1
    // and the footer at 51. Without a header, tier 0 is at 0. The claim mode is handed over here,
    // so changing it later needs another SetBattlePass.
    if (m_HeaderScrollerPrefab)
        _itemData.push_back(Engine::MakeObject<BattlePassScrollerHeaderData>(_module, m_BattlePassClaimMode));
    for (int32_t tier = 0; tier < _module->Template()->TotalTrackTiers(); ++tier)
        _itemData.push_back(Engine::MakeObject<BattlePassScrollerTierData>(_module, m_BattlePassClaimMode, tier));
    if (m_FooterScrollerPrefab)
        _itemData.push_back(Engine::MakeObject<BattlePassScrollerFooterData>(_module, m_BattlePassClaimMode));
}

void BattlePassScrollerController::ScrollToTier(int32_t tier)
{
    // The value is used as a cell index, so with a header the caller adds one: tier 4 is cell 5.
    if (Engine::IsAlive(_scroller))
        _scroller->JumpToCell(tier, 0.5f, 0.0f, m_ScrollToTierTweenTime);
}

void BattlePassScrollerController::Refresh()
{
    // Item data isn't rebuilt; the cells are filled again from the existing items.
    if (Engine::IsAlive(_scroller))
        _scroller->ReloadDataKeepingNormalizedPosition();
}

Engine::Ptr<Engine::Prefab> BattlePassScrollerController::TemplateOf(int dataIndex) const
{
    // The null result for a bad index protects both GetCellViewSize and GetCellView, which index
    // or measure only after checking it.
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= _itemData.size())
        return nullptr;
    const auto& data = _itemData[static_cast<size_t>(dataIndex)];
    if (std::dynamic_pointer_cast<BattlePassScrollerHeaderData>(data))
        return m_HeaderScrollerPrefab;
    if (std::dynamic_pointer_cast<BattlePassScrollerFooterData>(data))
        return m_FooterScrollerPrefab;
    return m_TierScrollerPrefab;
}

int BattlePassScrollerController::GetNumberOfCells(Engine::RecyclingVerticalList& list)
{
    static_cast<void>(list);
    return static_cast<int>(_itemData.size());
}

float BattlePassScrollerController::GetCellViewSize(Engine::RecyclingVerticalList& list, int dataIndex)
{
    const Engine::Ptr<Engine::Prefab> cellTemplate = TemplateOf(dataIndex);
    if (!cellTemplate)
        return 0.0f;
    const Engine::Vector2 size = list.GetCellTemplateSize(cellTemplate);
    // The length along the scroll direction: a 200 by 80 template counts as 80 when vertical and
    // 200 when horizontal.
    return m_ScrollerDirection == ScrollerDirection::Vertical ? size.y : size.x;
}

Engine::Ptr<Engine::GameObject> BattlePassScrollerController::GetCellView(Engine::RecyclingVerticalList& list,
                                                                          int dataIndex)
{
    const Engine::Ptr<Engine::Prefab> cellTemplate = TemplateOf(dataIndex);
    if (!cellTemplate)
        return nullptr;
    Engine::Ptr<Engine::GameObject> cell = list.GetCellView(cellTemplate);
    if (!cell)
        return nullptr;
    // A template without the item component still yields its cell, so the list keeps its layout
    // and only the error tells of it.
    if (const auto item = cell->GetComponent<BattlePassScrollerItem>())
        item->SetData(_itemData[static_cast<size_t>(dataIndex)]);
    else
        VDEBUG_LOG_ERROR(Core::LogHeader::For<BattlePassScrollerController>() + "Cell template '" +
                         cellTemplate->Name() + "' holds no BattlePassScrollerItem: its cells stay empty");
    return cell;
}

void BattlePassScrollerController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    View::AViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "_ScrollerDirection", m_ScrollerDirection);
    context.ReadReference(fields, "_HeaderScrollerPrefab", m_HeaderScrollerPrefab);
    context.ReadReference(fields, "_TierScrollerPrefab", m_TierScrollerPrefab);
    context.ReadReference(fields, "_FooterScrollerPrefab", m_FooterScrollerPrefab);
    context.ReadNonNegative(fields, "_ScrollToTierTweenTime", m_ScrollToTierTweenTime);
    context.Read(fields, "BattlePassClaimMode", m_BattlePassClaimMode);
}

} // namespace Vesk::Seasonality::Views
