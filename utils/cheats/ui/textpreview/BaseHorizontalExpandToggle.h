#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/layout/ContentSizeFitter.h"

namespace Vesk::Debugging::Cheats::UI::TextPreview
{

/// Lets a text preview grow sideways to its preferred width (expanded) or keep the width it is given (collapsed).
class BaseHorizontalExpandToggle : public Engine::MonoBehaviour
{
public:
    Engine::Weak<Engine::ContentSizeFitter> m_ContentSizeFitter;

    /// Whether the preview is expanded.
    bool ExpandEnabled() const { return m_ExpandEnabled; }
    /// Stores the state and fits the preview to it.
    void ApplyState(bool expandEnabled);

protected:
    /// Applies the authored state.
    void Start() override;

    bool m_ExpandEnabled = false;
};

} // namespace Vesk::Debugging::Cheats::UI::TextPreview
