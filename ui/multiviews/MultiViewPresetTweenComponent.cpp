/*
 * Maps each announced state to one animation and hands over from the last one to the next. The
 * last choice stays in _currentAnim, which tells a repeat from a real change and lets OnDestroy
 * stop what is still running.
 */
#include "ui/multiviews/MultiViewPresetTweenComponent.h"

#include <algorithm>

#include "platform/assets/AssetLoadContext.h"
#include "ui/statecontrols/AuthoredValueReader.h"

namespace Vesk::UI::MultiViews
{

void MultiViewTweenPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReferenceList(fields, "_ViewStates", m_ViewStates);
    context.ReadObject(fields, "_TweenAnimation",
                       [this, &context](const Engine::Json& object) { m_TweenAnimation->ReadFields(object, context); });
}

void MultiViewPresetTweenComponent::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AMultiViewComponent::ReadFields(fields, context);
    StateControls::AuthoredValueReader::ReadList(fields, "_Presets", m_Presets, context);
    context.ReadObject(fields, "_DisabledTweenAnimation", [this, &context](const Engine::Json& object) {
        m_DisabledTweenAnimation->ReadFields(object, context);
    });
}

// The order of the presets matters: with lists {B} and {B, C}, state B takes the first, C the
// second, and A the disabled animation.
void MultiViewPresetTweenComponent::OnSetViewState(const Engine::Ptr<MultiViewStateID>& state, bool immediately)
{
    const auto preset = std::find_if(m_Presets.begin(), m_Presets.end(), [&state](const MultiViewTweenPreset& entry) {
        return std::find(entry.m_ViewStates.begin(), entry.m_ViewStates.end(), state) != entry.m_ViewStates.end();
    });
    const auto animation = preset != m_Presets.end() ? preset->m_TweenAnimation : m_DisabledTweenAnimation;
    // Two states served by the same animation do not restart it. An immediate change goes on
    // regardless, since it still has to reach the end.
    if (animation == _currentAnim && !immediately)
        return;
    if (_currentAnim != nullptr)
        _currentAnim->Kill(false);
    _currentAnim = animation;
    if (animation == nullptr)
        return;
    animation->Play();
    // An immediate change jumps to the animation's end.
    if (immediately)
        animation->Kill(true);
}

void MultiViewPresetTweenComponent::OnDestroy()
{
    if (_currentAnim != nullptr)
        _currentAnim->Kill(false);
    AMultiViewComponent::OnDestroy();
}

} // namespace Vesk::UI::MultiViews
