#pragma once

#include "platform/signals/Signal.h"
#include "ui/multiviews/MultiViewDefinition.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::UI::MultiViews
{

/// Holds the current state of a multi-view and announces each change to the components of the group.
class MultiViewMasterController : public View::AViewBehaviour
{
public:
    /// Dispatched with the state and whether the change is immediate.
    Engine::Signal<Engine::Ptr<MultiViewStateID>, bool> SetViewStateSignal;
    /// Dispatched with the state after the components have been told.
    Engine::Signal<Engine::Ptr<MultiViewStateID>> ViewStateChangedSignal;

    const Engine::Ptr<MultiViewStateID>& CurrentState() const { return _currentState; }
    /// Switches to `state`, not immediately.
    void SetCurrentState(const Engine::Ptr<MultiViewStateID>& state) { SetState(state, false); }
    const Engine::Ptr<MultiViewDefinition>& Definition() const { return m_Definition; }
    void SetDefinition(Engine::Ptr<MultiViewDefinition> definition) { m_Definition = std::move(definition); }
    void SetDefaultState(Engine::Ptr<MultiViewStateID> state) { m_DefaultState = std::move(state); }
    void SetIterateAllStatesOnInit(bool iterate) { m_IterateAllStatesOnInit = iterate; }

    /// Makes `state` current (the former one becomes the previous when they differ) and announces it, also when it
    /// is unchanged.
    void SetState(Engine::Ptr<MultiViewStateID> state, bool immediately);
    /// Returns to the previous state.
    void SetPreviousState(bool immediately) { SetState(_prevState, immediately); }

    /// Reads "_IterateAllStatesOnInit", "_DefaultState" and "_Definition".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Walks every state once, so that each component starts from a defined state, then sets the default.
    void Start() override;

private:
    bool m_IterateAllStatesOnInit = false;
    Engine::Ptr<MultiViewStateID> m_DefaultState;
    Engine::Ptr<MultiViewDefinition> m_Definition;
    Engine::Ptr<MultiViewStateID> _currentState;
    Engine::Ptr<MultiViewStateID> _prevState;
};

} // namespace Vesk::UI::MultiViews
