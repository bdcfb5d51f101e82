#pragma once

#include <cstdint>

#include "platform/ui/CanvasGroup.h"
#include "ui/multiviews/AMultiViewTweenComponent.h"

namespace Vesk::UI::MultiViews
{

/// When a fade sets the interactability of its group.
enum class InteractibilityStateTiming : int32_t
{
    OnFadeStart = 0,
    OnFadeEnd = 1,
};

/// Fades its object's canvas group in where it is visible and out where it is hidden.
class MultiViewCanvasGroupAlphaComponent : public AMultiViewTweenComponent
{
public:
    void SetInteractableWhenActive(bool value) { m_InteractableWhenActive = value; }
    void SetBlocksRaycastsWhenActive(bool value) { m_BlocksRaycastsWhenActive = value; }
    void SetDisableObjectWhenHidden(bool value) { m_DisableObjectWhenHidden = value; }
    void SetFadeInInteractibilityStateTiming(InteractibilityStateTiming value) { m_FadeInTiming = value; }
    void SetFadeOutInteractibilityStateTiming(InteractibilityStateTiming value) { m_FadeOutTiming = value; }

    /// Reads the flags and the two timings; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    using AMultiViewTweenComponent::OnSetViewState;
    void OnSetViewState(bool visible, bool immediately) override;

private:
    const Engine::Ptr<Engine::CanvasGroup>& Group();
    void SetInteractability(bool state);

    bool m_InteractableWhenActive = true;
    bool m_BlocksRaycastsWhenActive = true;
    bool m_DisableObjectWhenHidden = false;
    InteractibilityStateTiming m_FadeInTiming = InteractibilityStateTiming::OnFadeStart;
    InteractibilityStateTiming m_FadeOutTiming = InteractibilityStateTiming::OnFadeEnd;
    Engine::Ptr<Engine::CanvasGroup> _canvasGroup;
    bool _lookedUp = false;
};

} // namespace Vesk::UI::MultiViews
