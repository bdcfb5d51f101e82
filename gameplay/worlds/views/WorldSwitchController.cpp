/*
 * Lets the player step to the previous or next world with two buttons. A click sets the manager's
 * current world, the manager's change signal then calls Refresh, and Refresh decides which buttons
 * can be pressed. The manager is looked up on each use rather than kept, and without one the
 * methods leave buttons and worlds as they are.
 */
#include "gameplay/worlds/views/WorldSwitchController.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/worlds/WorldInstance.h"
#include "gameplay/worlds/WorldManager.h"
#include "platform/ui/Button.h"

namespace Cogfront
{
namespace
{

using Vesk::Core::GlobalManager::AGame;

// Moves a button's click from the old listener's button to the new one.
void RebindWorldSwitchButton(Engine::Ptr<Engine::Button>& slot, Engine::Ptr<Engine::Button> button,
                             const Engine::Signal<>::Callback& onClick)
{
    // The callback has to come off before the slot is overwritten, or the old button would go on
    // switching worlds. A null button just detaches the old one.
    if (Engine::IsAlive(slot))
        slot->onClick().RemoveListener(onClick);
    slot = std::move(button);
    if (Engine::IsAlive(slot))
        slot->onClick().AddListener(onClick);
}

} // namespace

void WorldSwitchController::SetPreviousButton(Engine::Ptr<Engine::Button> button)
{
    RebindWorldSwitchButton(m_PreviousButton, std::move(button),
                            Engine::Signal<>::Callback::Bind(this, &WorldSwitchController::OnPreviousClicked));
}

void WorldSwitchController::SetNextButton(Engine::Ptr<Engine::Button> button)
{
    RebindWorldSwitchButton(m_NextButton, std::move(button),
                            Engine::Signal<>::Callback::Bind(this, &WorldSwitchController::OnNextClicked));
}

void WorldSwitchController::Refresh()
{
    Engine::Ptr<WorldManager> manager;
    if (!AGame::TryGetService(manager))
        return;
    Engine::Ptr<WorldInstance> world;
    // TryGetNextWorld has to come first, as it fills the world whose lock is then checked. In a
    // new save world 1 exists but is locked, so the button stays off.
    if (Engine::IsAlive(m_NextButton))
        m_NextButton->SetInteractable(manager->TryGetNextWorld(world) && world->IsUnlocked());
    // Going back asks just whether there is an earlier world, not whether it is unlocked.
    if (Engine::IsAlive(m_PreviousButton))
        m_PreviousButton->SetInteractable(manager->TryGetPreviousWorld(world));
}

void WorldSwitchController::OnShow()
{
    AViewBehaviour::OnShow();
    Engine::Ptr<WorldManager> manager;
    if (AGame::TryGetService(manager))
        manager->OnWorldsChanged().AddListener(Engine::Signal<>::Callback::Bind(this, &WorldSwitchController::Refresh));
    // Signals raised while hidden were missed, so the buttons are brought up to date on each
    // showing.
    Refresh();
}

void WorldSwitchController::OnHide()
{
    StopListening();
    AViewBehaviour::OnHide();
}

void WorldSwitchController::OnDestroy()
{
    StopListening();
    // The clicks are bound to this object, while the buttons may live on, so both are detached
    // here.
    SetPreviousButton(nullptr);
    SetNextButton(nullptr);
    AViewBehaviour::OnDestroy();
}

void WorldSwitchController::OnPreviousClicked()
{
    Engine::Ptr<WorldManager> manager;
    Engine::Ptr<WorldInstance> previous;
    // The neighbour is looked up at the click, so it is relative to the world current at that
    // moment.
    if (AGame::TryGetService(manager) && manager->TryGetPreviousWorld(previous))
        manager->SetCurrentWorld(previous);
}

void WorldSwitchController::OnNextClicked()
{
    Engine::Ptr<WorldManager> manager;
    Engine::Ptr<WorldInstance> next;
    if (AGame::TryGetService(manager) && manager->TryGetNextWorld(next))
        manager->SetCurrentWorld(next);
}

void WorldSwitchController::StopListening()
{
    Engine::Ptr<WorldManager> manager;
    if (AGame::TryGetService(manager))
        manager->OnWorldsChanged().RemoveListener(
            Engine::Signal<>::Callback::Bind(this, &WorldSwitchController::Refresh));
}

} // namespace Cogfront
