/*
 * Turns the master's state into a visible flag by looking it up in the listed states, then hands
 * the flag to the bool overload that subclasses override.
 */
#include "ui/multiviews/AMultiViewStateComponent.h"

#include <algorithm>

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::UI::MultiViews
{

void AMultiViewStateComponent::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AMultiViewComponent::ReadFields(fields, context);
    context.ReadReferenceList(fields, "_ViewStates", m_ViewStates);
}

void AMultiViewStateComponent::OnSetViewState(const Engine::Ptr<MultiViewStateID>& state, bool immediately)
{
    // Compares pointers, not contents: with A and B listed, B gives true and C false; an empty
    // list hides the component in every state.
    const bool visible = std::find(m_ViewStates.begin(), m_ViewStates.end(), state) != m_ViewStates.end();
    OnSetViewState(visible, immediately);
}

void AMultiViewStateComponent::OnSetViewState(bool visible, bool /*immediately*/) { _visibleState = visible; }

} // namespace Vesk::UI::MultiViews
