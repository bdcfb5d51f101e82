/*
 * Prepares the level for each build phase and decides when the battle may start. InitializeState
 * sets the coins and wave markers once for the run, while OnEnter refreshes the progress bar,
 * fills the shop for the current wave and then allows dragging. OnExit takes the same things back.
 * The battle button asks HasSpawners to search the grid, and a layout without a connected spawner
 * costs the player one extra click.
 */
#include "gameplay/levelstates/BuildLevelState.h"

#include <algorithm>
#include <vector>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/ICurrencyManager.h"
#include "data/saving/dirty/DirtyFlag.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/dragging/DragManager.h"
#include "gameplay/gears/ActionGearController.h"
#include "gameplay/gears/AGearAction.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/gears/SourceGearController.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/levelviews/WaveProgressDisplay.h"
#include "gameplay/shop/GearShopController.h"
#include "gameplay/waves/LevelFlowDefinition.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldInstance.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "presentation/infobubbles/InfoBubbleDefinition.h"
#include "presentation/infobubbles/InfoBubbleManager.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;
using Vesk::Core::GlobalManager::AGame;

// One bound delegate serves for both adding and removing the click listener.
BuildLevelState::BuildLevelState()
    : _clicked(Engine::Delegate<void()>::Bind(this, &BuildLevelState::OnBattleButtonClicked))
{
}

void BuildLevelState::InitializeState()
{
    const auto& level = LevelInstance();
    if (level == nullptr)
        return;
    const auto& startingCoins = level->StartingCoinsOverride();
    // The level's own amount wins whenever its toggle is on, even if it is 0. With a base of 100,
    // a toggled override of 250 starts the run with 250 coins; with the toggle off it starts with
    // 100.
    const int32_t coins = startingCoins.IsToggled() ? startingCoins.Field() : m_BaseCoins;
    // Both the coin currency and the currency manager are needed. If either is missing, an error
    // is logged and the balance is left as it was.
    if (Engine::Ptr<Vesk::CurrencySystem::ICurrencyManager> currencies;
        CurrencyGlobalData::RunCoins() != nullptr && AGame::TryGetService(currencies))
        currencies->SetCurrency<int32_t>(CurrencyGlobalData::RunCoins(), coins,
                                         Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
    else
        VDEBUG_LOG_ERROR(LogHeader::For<BuildLevelState>() + "No run coins to set: the mission starts without them");
    const auto& handler = LevelSceneHandler();
    // Markers depend only on the level flow, so they are set once here; the progress itself
    // changes with each wave and is set in OnEnter.
    if (const auto flow = level->LevelFlow();
        flow != nullptr && Engine::IsAlive(handler) && Engine::IsAlive(handler->WaveProgressDisplay()))
        handler->WaveProgressDisplay()->InitializeWaveMarkers(flow->WaveCount(), flow->GetWaveMarkers());
}

void BuildLevelState::RegisterEvents()
{
    if (Engine::IsAlive(m_BattleButton))
        m_BattleButton->onClick().AddListener(_clicked);
}

void BuildLevelState::UnregisterEvents()
{
    if (Engine::IsAlive(m_BattleButton))
        m_BattleButton->onClick().RemoveListener(_clicked);
}

void BuildLevelState::OnEnter()
{
    ALevelState::OnEnter();
    const auto& level = LevelInstance();
    const auto& handler = LevelSceneHandler();
    if (level != nullptr && Engine::IsAlive(handler) && Engine::IsAlive(handler->WaveProgressDisplay()))
        handler->WaveProgressDisplay()->SetValues(level->WaveIndex(), level->WaveCount());
    // Undoes the lock that OnExit put on the button at the end of the previous build phase.
    if (Engine::IsAlive(m_BattleButton))
        m_BattleButton->SetInteractable(true);
    if (!Engine::IsAlive(handler))
        return;
    if (const auto grid = handler->GridController(); Engine::IsAlive(grid))
        grid->DisableGearBehaviours(false);
    if (const auto shop = handler->GearShopController(); Engine::IsAlive(shop) && level != nullptr)
    {
        const auto world = level->World();
        const auto definition = world != nullptr ? world->Definition() : nullptr;
        // The chances depend on the world and on the wave index, so they are renewed in every
        // phase. They are set before the items are generated, since the new offer is meant to be
        // drawn from them. Without a world definition the shop is given no table.
        shop->InitializeGearDrops(definition != nullptr ? definition->GetShopChanceTableForWave(level->WaveIndex())
                                                        : nullptr);
        shop->ClearAndGenerateShopItems();
    }
    // Dragging is enabled last, when the shop already holds its new items.
    if (const auto drags = AGame::Service<DragManager>(); Engine::IsAlive(drags))
        drags->ToggleDraggingEnabled(true);
}

void BuildLevelState::OnExit()
{
    ALevelState::OnExit();
    // Locks the button for the length of the transition, so a second click cannot ask for the
    // battle again.
    if (Engine::IsAlive(m_BattleButton))
        m_BattleButton->SetInteractable(false);
    // Dragging stops before the shop is cleared: a shop gear still held goes back to its slot and is cleared with
    // the others instead of staying in the level.
    if (const auto drags = AGame::Service<DragManager>(); Engine::IsAlive(drags))
        drags->ToggleDraggingEnabled(false);
    const auto& handler = LevelSceneHandler();
    if (Engine::IsAlive(handler))
        if (const auto shop = handler->GearShopController(); Engine::IsAlive(shop))
            shop->ClearShopItems();
}

// Starts the battle or shows the warning. With no connected spawner, the first click shows the
// bubble and sets the flag, and the second finds the flag set and starts the battle anyway.
// Without a bubble manager there is no way to warn, so the first click already starts it.
void BuildLevelState::OnBattleButtonClicked()
{
    const auto& handler = LevelSceneHandler();
    const auto grid = Engine::IsAlive(handler) ? handler->GridController() : nullptr;
    Engine::Ptr<Vesk::InfoBubbles::InfoBubbleManager> bubbles;
    const bool hasBubbles = AGame::TryGetService(bubbles);
    if ((Engine::IsAlive(grid) && HasSpawners(*grid)) || !hasBubbles || _wasWarnedForNoSpawners)
    {
        RequestExit(LevelStateType::Battle, false);
        // Cleared when the battle is requested, so the next build phase can warn again.
        _wasWarnedForNoSpawners = false;
        return;
    }
    bubbles->ShowBubble(m_NoSpawnersInfoBubble, Engine::IsAlive(m_BattleButton) ? m_BattleButton->transform() : nullptr,
                        Vesk::InfoBubbles::InfoBubblePlacement::TopMiddle);
    _wasWarnedForNoSpawners = true;
}

// Depth-first search over neighbouring slots, starting at the first slot in grid order that holds
// a source gear. It stops at the first action gear with an action that spawns units. A grid
// without a source gear has no spawners, even if spawning gears lie on it.
bool BuildLevelState::HasSpawners(const GridController& grid)
{
    const GridSlotController* source = nullptr;
    for (const auto& slot : grid.Slots())
        if (Engine::IsAlive(slot) && std::dynamic_pointer_cast<SourceGearController>(slot->CurrentGear()) != nullptr)
        {
            source = slot.get();
            break;
        }
    if (source == nullptr)
        return false;
    // Any chain of slots holding gears counts, whether or not the gears mesh.
    std::vector<const GridSlotController*> stack{source};
    std::vector<const GridSlotController*> visited;
    while (!stack.empty())
    {
        const GridSlotController* slot = stack.back();
        stack.pop_back();
        // Slots are marked when they are taken off the stack, not when they are put on it. A slot
        // with two visited neighbours can therefore wait there twice, which only repeats its
        // check; the marks are what ends the search on a ring of gears.
        visited.push_back(slot);
        if (const auto action = std::dynamic_pointer_cast<ActionGearController>(slot->CurrentGear());
            action != nullptr && action->GearDefinition() != nullptr)
        {
            const auto& actions = action->GearDefinition()->Actions();
            // One spawning action is enough, and empty entries in the list are skipped.
            if (std::any_of(actions.begin(), actions.end(), [](const Engine::Ptr<AGearAction>& gearAction) {
                    return gearAction != nullptr && gearAction->SpawnsUnits();
                }))
                return true;
        }
        // Empty slots are not followed, so a gap cuts the chain: a spawner behind an empty slot is
        // not found.
        for (const GridSlotController* neighbour : slot->Neighbours())
            if (neighbour != nullptr && neighbour->CurrentGear() != nullptr &&
                std::find(visited.begin(), visited.end(), neighbour) == visited.end())
                stack.push_back(neighbour);
    }
    return false;
}

void BuildLevelState::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The base reads its own fields from the same object first.
    ALevelState::ReadFields(fields, context);
    context.Read(fields, "_BaseCoins", m_BaseCoins);
}

} // namespace Cogfront
