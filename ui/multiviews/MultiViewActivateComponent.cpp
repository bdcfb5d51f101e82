/*
 * Turns the object on or off as its visibility changes, with hiding put off by a coroutine unless
 * it is immediate. A change first cancels the wait left by the one before, so at most one
 * deactivation is pending. The runner is remembered beside the routine, so the cancel reaches the
 * same master even if another has been set since.
 */
#include "ui/multiviews/MultiViewActivateComponent.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"

namespace Vesk::UI::MultiViews
{

void MultiViewActivateComponent::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AMultiViewStateComponent::ReadFields(fields, context);
    context.Read(fields, "_HideDelay", m_HideDelay);
}

void MultiViewActivateComponent::OnSetViewState(bool visible, bool immediately)
{
    AMultiViewStateComponent::OnSetViewState(visible, immediately);
    StopPendingDeactivation();
    const auto& master = MasterController();
    if (visible || immediately || !Engine::IsAlive(master.get()))
    {
        gameObject()->SetActive(visible);
        return;
    }
    _routineRunner = master;
    _routine = master->StartCoroutine(DeactivateAfterDelay(SharedAs<MultiViewActivateComponent>(), m_HideDelay));
}

void MultiViewActivateComponent::OnDestroy()
{
    StopPendingDeactivation();
    AMultiViewStateComponent::OnDestroy();
}

void MultiViewActivateComponent::StopPendingDeactivation()
{
    if (_routine == nullptr)
        return;
    if (const auto runner = _routineRunner.lock(); Engine::IsAlive(runner.get()))
        runner->StopCoroutine(_routine);
    _routine.reset();
}

// Holds the component weakly, so one destroyed during the wait is skipped instead of kept alive.
Engine::IEnumerator MultiViewActivateComponent::DeactivateAfterDelay(Engine::Weak<MultiViewActivateComponent> component,
                                                                     float delay)
{
    co_yield Engine::WaitForSeconds(delay);
    if (const auto owner = component.lock(); Engine::IsAlive(owner.get()))
    {
        // Forgets the routine before hiding, so a later change finds nothing to stop.
        owner->_routine.reset();
        owner->gameObject()->SetActive(false);
    }
}

} // namespace Vesk::UI::MultiViews
