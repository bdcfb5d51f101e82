#pragma once

#include <vector>

#include "ui/multiviews/AMultiViewComponent.h"

namespace Vesk::UI::MultiViews
{

/// A multi-view member that is visible in the states it lists and hidden in every other.
class AMultiViewStateComponent : public AMultiViewComponent
{
public:
    const std::vector<Engine::Ptr<MultiViewStateID>>& ViewStates() const { return m_ViewStates; }
    void SetViewStates(std::vector<Engine::Ptr<MultiViewStateID>> states) { m_ViewStates = std::move(states); }
    /// Whether the last state made it visible.
    bool VisibleState() const { return _visibleState; }

    /// Reads "_ViewStates"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    using AMultiViewComponent::OnSetViewState;
    void OnSetViewState(const Engine::Ptr<MultiViewStateID>& state, bool immediately) override;
    /// The component became visible or hidden; the base records it.
    virtual void OnSetViewState(bool visible, bool immediately);

private:
    std::vector<Engine::Ptr<MultiViewStateID>> m_ViewStates;
    bool _visibleState = false;
};

} // namespace Vesk::UI::MultiViews
