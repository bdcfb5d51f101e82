#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/layout/ContentSizeFitter.h"

#include <utility>

namespace Vesk::Debugging::Cheats::UI::TextPreview
{

/// Lets a text preview grow sideways to its preferred width (expanded) or keep the width it is given (collapsed).
class BaseHorizontalExpandToggle : public Engine::MonoBehaviour
{
public:
    /// The editor-set "_ContentSizeFitter".
    const Engine::Weak<Engine::ContentSizeFitter>& ContentSizeFitter() const { return m_ContentSizeFitter; }
    /// Sets `ContentSizeFitter`.
    void SetContentSizeFitter(Engine::Weak<Engine::ContentSizeFitter> value) { m_ContentSizeFitter = std::move(value); }

    /// Whether the preview is expanded.
    bool ExpandEnabled() const { return m_ExpandEnabled; }
    /// Stores the state and fits the preview to it.
    void ApplyState(bool expandEnabled);

protected:
    /// Applies the authored state.
    void Start() override;

    bool m_ExpandEnabled = false;

private:
    Engine::Weak<Engine::ContentSizeFitter> m_ContentSizeFitter;
};

} // namespace Vesk::Debugging::Cheats::UI::TextPreview
