/*
 * Places a rect at one of two anchored positions, jumping there when the change is immediate and
 * tweening otherwise. BeginChange in the base class can end a change before the rect is touched.
 * The duration and modifiers come from the tween data for the direction, showing or hiding.
 */
#include "ui/multiviews/MultiViewAnchoredPositionComponent.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/RectTransformTweens.h"

namespace Vesk::UI::MultiViews
{

void MultiViewAnchoredPositionComponent::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AMultiViewTweenComponent::ReadFields(fields, context);
    context.Read(fields, "_ActivePosition", m_ActivePosition);
    context.Read(fields, "_DisabledPosition", m_DisabledPosition);
}

void MultiViewAnchoredPositionComponent::OnSetViewState(bool visible, bool immediately)
{
    if (!BeginChange(visible, immediately))
        return;
    // Without a live rect the change ends here and no tween is made.
    const auto rect = GetComponent<Engine::RectTransform>();
    if (!Engine::IsAlive(rect.get()))
        return;
    const Engine::Vector2 target = visible ? m_ActivePosition : m_DisabledPosition;
    if (immediately)
    {
        rect->SetAnchoredPosition(target);
        return;
    }
    const TweenData& data = DataFor(visible);
    auto move = Engine::Tweens::DOAnchorPos(rect, target, data.m_Duration);
    data.ApplyTweenModifiers(*move);
    _tween = move;
}

} // namespace Vesk::UI::MultiViews
