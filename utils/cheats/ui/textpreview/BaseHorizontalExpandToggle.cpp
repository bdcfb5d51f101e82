/*
 * Switches a content size fitter between preferred and unconstrained width, starting from the
 * stored state.
 */
#include "utils/cheats/ui/textpreview/BaseHorizontalExpandToggle.h"

#include "platform/scene/RectTransform.h"

namespace Vesk::Debugging::Cheats::UI::TextPreview
{

void BaseHorizontalExpandToggle::Start() { ApplyState(m_ExpandEnabled); }

void BaseHorizontalExpandToggle::ApplyState(bool expandEnabled)
{
    // Stored before the fitter check, so a state set without a live fitter is kept and Start can
    // apply it later.
    m_ExpandEnabled = expandEnabled;
    auto fitter = m_ContentSizeFitter.lock();
    if (!Engine::IsAlive(fitter))
        return;
    if (expandEnabled)
    {
        fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
        return;
    }
    fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::Unconstrained);
    if (auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(fitter->transform()))
    {
        // Clears the width left from expansion, keeping the height.
        Engine::Vector2 size = rect->sizeDelta();
        size.x = 0.0f;
        rect->SetSizeDelta(size);
    }
}

} // namespace Vesk::Debugging::Cheats::UI::TextPreview
