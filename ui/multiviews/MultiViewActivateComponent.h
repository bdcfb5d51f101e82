#pragma once

#include "platform/scene/Coroutine.h"
#include "ui/multiviews/AMultiViewStateComponent.h"

namespace Vesk::UI::MultiViews
{

/// Activates its object where it is visible, and deactivates it `_HideDelay` seconds after it is hidden.
class MultiViewActivateComponent : public AMultiViewStateComponent
{
public:
    float HideDelay() const { return m_HideDelay; }
    void SetHideDelay(float seconds) { m_HideDelay = seconds; }

    /// Reads "_HideDelay"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    using AMultiViewStateComponent::OnSetViewState;
    void OnSetViewState(bool visible, bool immediately) override;
    void OnDestroy() override;

private:
    // The master runs the wait, so that it survives this object's deactivation.
    static Engine::IEnumerator DeactivateAfterDelay(Engine::Weak<MultiViewActivateComponent> component, float delay);
    void StopPendingDeactivation();

    float m_HideDelay = 0.0f;
    Engine::Ptr<Engine::Coroutine> _routine;
    Engine::Weak<MultiViewMasterController> _routineRunner;
};

} // namespace Vesk::UI::MultiViews
