#pragma once

#include "ui/multiviews/MultiViewMasterController.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::UI::MultiViews
{

/// A member of a multi-view group: while linked into the view tree it reacts to its master's state changes.
class AMultiViewComponent : public View::AViewBehaviour
{
public:
    const Engine::Ptr<MultiViewMasterController>& MasterController() const { return m_MasterController; }
    /// Changes the master (a scene object, so set by the scene's builder); a linked component moves its subscription.
    void SetMasterController(Engine::Ptr<MultiViewMasterController> master);
    /// The master's definition, or null.
    Engine::Ptr<MultiViewDefinition> Definition() const;

protected:
    void OnDestroy() override;
    void OnLinked(const Engine::Ptr<View::ParentViewBehaviour>& parent) override;
    void OnUnlinked() override;

    /// The master switched to `state`.
    virtual void OnSetViewState(const Engine::Ptr<MultiViewStateID>& state, bool immediately);

private:
    using StateCallback = Engine::Signal<Engine::Ptr<MultiViewStateID>, bool>::Callback;

    void HandleSetViewState(Engine::Ptr<MultiViewStateID> state, bool immediately);
    StateCallback Listener();
    void Subscribe();
    void Unsubscribe();

    Engine::Ptr<MultiViewMasterController> m_MasterController;
    bool _subscribed = false;
};

} // namespace Vesk::UI::MultiViews
