/*
 * Builds one upgrade card per player unit from a template and shows the unit on it, then points
 * matching tutorial references at that card's upgrade button. Units come from the save data
 * service, in its order. PrepareScreen only appends, so it relies on ClearCards having emptied the
 * root, which happens in Awake and again when the screen closes.
 */
#include "gameplay/upgrades/UpgradesScreenController.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/units/GameplaySaveData.h"
#include "gameplay/units/UnitInstance.h"
#include "gameplay/upgrades/UnitUpgradeCardDisplay.h"
#include "liveops/api/ATutorialSceneObjectReference.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

namespace Cogfront
{

void UpgradesScreenController::Awake()
{
    ScreenController::Awake();
    // Children already under the root would otherwise stand beside the cards made later.
    ClearCards();
}

void UpgradesScreenController::PrepareScreen(const std::vector<Engine::Any>& parameters)
{
    ScreenController::PrepareScreen(parameters);
    const auto saveData = Vesk::Core::GlobalManager::AGame::Service<GameplaySaveDataManager>();
    if (!Engine::IsAlive(saveData) || !m_CardTemplate || !Engine::IsAlive(m_CardsRoot))
        return;
    for (const auto& unit : saveData->PlayerUnits())
    {
        const auto card = Engine::Instantiate(m_CardTemplate, m_CardsRoot);
        const auto display = card ? card->GetComponent<UnitUpgradeCardDisplay>() : nullptr;
        if (!display)
            continue;
        display->DisplayObject(unit);
        // Several entries may name the same unit, so the loop runs on after a match; a card
        // without a live button sets the reference to null.
        for (const auto& entry : m_UpgradeButtonTutorialReferences)
            if (entry.TutorialReference && entry.UnitDefinition && entry.UnitDefinition == unit->Definition())
                entry.TutorialReference->SetValue(
                    Engine::IsAlive(display->UpgradeButton()) ? display->UpgradeButton()->gameObject() : nullptr);
    }
}

void UpgradesScreenController::OnScreenClosing()
{
    ScreenController::OnScreenClosing();
    ClearCards();
}

void UpgradesScreenController::ClearCards()
{
    if (!Engine::IsAlive(m_CardsRoot))
        return;
    // Going from the last child down keeps the remaining indices valid even if a child leaves the
    // list at once.
    for (int i = m_CardsRoot->childCount() - 1; i >= 0; --i)
        Engine::Destroy(m_CardsRoot->GetChild(i)->gameObject());
}

} // namespace Cogfront
