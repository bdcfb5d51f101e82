/*
 * Ties a view component to the state signal of its master controller. Linking subscribes and
 * unlinking or destruction unsubscribes, while _subscribed keeps it to one listener at a time; a
 * signal then passes through HandleSetViewState to the virtual OnSetViewState, where subclasses
 * react.
 */
#include "ui/multiviews/AMultiViewComponent.h"

namespace Vesk::UI::MultiViews
{

void AMultiViewComponent::SetMasterController(Engine::Ptr<MultiViewMasterController> master)
{
    // Read before Unsubscribe clears the flag. The old master must still be set during
    // Unsubscribe, since the listener is removed from its signal.
    const bool subscribed = _subscribed;
    Unsubscribe();
    m_MasterController = std::move(master);
    // The parent check covers a component that was linked while it had no master and so never
    // subscribed.
    if (subscribed || ParentView() != nullptr)
        Subscribe();
}

Engine::Ptr<MultiViewDefinition> AMultiViewComponent::Definition() const
{
    return m_MasterController != nullptr ? m_MasterController->Definition() : nullptr;
}

void AMultiViewComponent::OnDestroy()
{
    Unsubscribe();
    View::AViewBehaviour::OnDestroy();
}

void AMultiViewComponent::OnLinked(const Engine::Ptr<View::ParentViewBehaviour>& parent)
{
    View::AViewBehaviour::OnLinked(parent);
    Subscribe();
}

void AMultiViewComponent::OnUnlinked()
{
    Unsubscribe();
    View::AViewBehaviour::OnUnlinked();
}

void AMultiViewComponent::OnSetViewState(const Engine::Ptr<MultiViewStateID>& /*state*/, bool /*immediately*/) {}

void AMultiViewComponent::HandleSetViewState(Engine::Ptr<MultiViewStateID> state, bool immediately)
{
    OnSetViewState(state, immediately);
}

AMultiViewComponent::StateCallback AMultiViewComponent::Listener()
{
    // Bound weakly, so the signal does not keep the component alive. Adding and removing both
    // build the callback here, from the same object and method, so that they match.
    return StateCallback::BindWeak(SharedAs<AMultiViewComponent>(), &AMultiViewComponent::HandleSetViewState);
}

void AMultiViewComponent::Subscribe()
{
    if (_subscribed || m_MasterController == nullptr)
        return;
    m_MasterController->SetViewStateSignal.AddListener(Listener());
    _subscribed = true;
}

void AMultiViewComponent::Unsubscribe()
{
    if (!_subscribed)
        return;
    if (m_MasterController != nullptr)
        m_MasterController->SetViewStateSignal.RemoveListener(Listener());
    _subscribed = false;
}

} // namespace Vesk::UI::MultiViews
