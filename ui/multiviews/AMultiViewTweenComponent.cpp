/*
 * Holds the timing and the lifetime of the one tween a component runs when its visibility turns. A
 * subclass calls BeginChange first and starts a new tween only if it answers true, as the previous
 * one has then been killed.
 */
#include "ui/multiviews/AMultiViewTweenComponent.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::UI::MultiViews
{

// m_Duration is not applied here, so the code that creates the tween has to use it.
void TweenData::ApplyTweenModifiers(Engine::Tween& tween) const
{
    tween.SetDelay(m_Delay);
    m_Ease.SetEase(tween);
}

void TweenData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Delay", m_Delay);
    context.Read(fields, "_Duration", m_Duration);
    m_Ease.ReadFields(fields, context);
}

void AMultiViewTweenComponent::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AMultiViewStateComponent::ReadFields(fields, context);
    context.ReadObject(fields, "_ShowTweenData",
                       [this, &context](const Engine::Json& object) { m_ShowTweenData.ReadFields(object, context); });
    context.ReadObject(fields, "_HideTweenData",
                       [this, &context](const Engine::Json& object) { m_HideTweenData.ReadFields(object, context); });
}

bool AMultiViewTweenComponent::BeginChange(bool visible, bool immediately)
{
    // Must be read before the base call overwrites it. From visible, a plain show returns false
    // and leaves the running tween alone, while an immediate show kills it and returns true.
    const bool wasVisible = VisibleState();
    AMultiViewStateComponent::OnSetViewState(visible, immediately);
    if (visible == wasVisible && !immediately)
        return false;
    KillTween();
    return true;
}

void AMultiViewTweenComponent::KillTween()
{
    if (_tween != nullptr)
    {
        // Reset first: a kill callback may start the next tween.
        const auto tween = std::move(_tween);
        tween->Kill(false);
    }
}

void AMultiViewTweenComponent::OnDestroy()
{
    KillTween();
    AMultiViewStateComponent::OnDestroy();
}

} // namespace Vesk::UI::MultiViews
