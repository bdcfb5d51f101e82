#pragma once

#include "platform/math/Vector2.h"
#include "ui/multiviews/AMultiViewTweenComponent.h"

namespace Vesk::UI::MultiViews
{

/// Moves its rect to the active position where it is visible and to the disabled position where it is hidden.
class MultiViewAnchoredPositionComponent : public AMultiViewTweenComponent
{
public:
    void SetActivePosition(Engine::Vector2 position) { m_ActivePosition = position; }
    void SetDisabledPosition(Engine::Vector2 position) { m_DisabledPosition = position; }

    /// Reads "_ActivePosition" and "_DisabledPosition"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    using AMultiViewTweenComponent::OnSetViewState;
    void OnSetViewState(bool visible, bool immediately) override;

private:
    Engine::Vector2 m_ActivePosition;
    Engine::Vector2 m_DisabledPosition;
};

} // namespace Vesk::UI::MultiViews
