/*
 * Tracks the current and previous state and turns each SetState call into two signals in a fixed
 * order. Both states are updated before either signal goes out, so a listener that reads
 * CurrentState already sees the new one.
 */
#include "ui/multiviews/MultiViewMasterController.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::UI::MultiViews
{

void MultiViewMasterController::SetState(Engine::Ptr<MultiViewStateID> state, bool immediately)
{
    // A repeat must not overwrite the previous state, or going back would lead nowhere.
    if (state != _currentState)
        _prevState = _currentState;
    _currentState = state;
    SetViewStateSignal.Dispatch(state, immediately);
    ViewStateChangedSignal.Dispatch(state);
}

void MultiViewMasterController::Start()
{
    View::AViewBehaviour::Start();
    if (m_IterateAllStatesOnInit && m_Definition != nullptr)
    {
        // A copy: a listener may change the definition's list.
        const auto states = m_Definition->Collection();
        for (const auto& state : states)
            SetState(state, true);
    }
    // Runs with or without the walk; an unset default is announced as a null state.
    SetState(m_DefaultState, true);
}

void MultiViewMasterController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    View::AViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "_IterateAllStatesOnInit", m_IterateAllStatesOnInit);
    context.ReadReference(fields, "_DefaultState", m_DefaultState);
    context.ReadReference(fields, "_Definition", m_Definition);
}

} // namespace Vesk::UI::MultiViews
