/*
 * Ties a button to the purchasing manager for as long as the component is enabled. OnEnable finds
 * the manager and subscribes to its state changes and to clicks, Refresh turns the state into
 * interactability, and OnDisable undoes both subscriptions. The manager is held weakly, so each
 * use locks it first.
 */
#include "purchasing/iap/RestorePurchasesButton.h"

#include "core/globalmanager/AGame.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Purchasing::Display::Buttons
{

void RestorePurchasesButton::Awake()
{
    MonoBehaviour::Awake();
    _button = gameObject()->GetComponent<Engine::Button>();
}

void RestorePurchasesButton::OnEnable()
{
    MonoBehaviour::OnEnable();
    const auto manager = Core::GlobalManager::AGame::Service<IPurchasingManager>();
    if (!manager)
    {
        // Returns before subscribing, so _manager stays empty and OnDisable has no manager to
        // unsubscribe from.
        gameObject()->SetActive(false);
        return;
    }
    _manager = manager;
    manager->OnStateChange().AddListener(Engine::Delegate<void()>::Bind(this, &RestorePurchasesButton::Refresh));
    if (_button)
        _button->onClick().AddListener(Engine::Delegate<void()>::Bind(this, &RestorePurchasesButton::OnClick));
    // The event only reports later changes, so the current state has to be applied once here.
    Refresh();
}

void RestorePurchasesButton::OnDisable()
{
    // Binds the same object and method as OnEnable, which is how the listener to remove is
    // identified.
    if (const auto manager = _manager.lock())
        manager->OnStateChange().RemoveListener(Engine::Delegate<void()>::Bind(this, &RestorePurchasesButton::Refresh));
    _manager.reset();
    if (Engine::IsAlive(_button))
        _button->onClick().RemoveListener(Engine::Delegate<void()>::Bind(this, &RestorePurchasesButton::OnClick));
    MonoBehaviour::OnDisable();
}

void RestorePurchasesButton::Refresh()
{
    const auto manager = _manager.lock();
    if (Engine::IsAlive(_button))
        _button->SetInteractable(manager && manager->Initialized() && !manager->PurchaseInProgress() &&
                                 !manager->RestoringTransactions());
}

void RestorePurchasesButton::OnClick()
{
    if (const auto manager = _manager.lock())
        manager->RestoreTransactions();
}

} // namespace Vesk::Purchasing::Display::Buttons
