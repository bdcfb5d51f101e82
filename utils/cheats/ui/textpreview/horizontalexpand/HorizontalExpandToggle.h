#pragma once

// The expand toggle with a button and a toggleable visual. The visual's class (a switchable visual behaviour with
// `SetState(state, immediate)`) belongs to the UI layer above this library, so it is the template's argument.

#include "platform/signals/Delegate.h"
#include "platform/ui/Button.h"
#include "utils/cheats/ui/textpreview/BaseHorizontalExpandToggle.h"

#include <utility>

namespace Vesk::Debugging::Cheats::UI::TextPreview::HorizontalExpand
{

/// Flips the expand state on each click of its button and shows the new state on its toggleable visual.
template <class TToggleable> class HorizontalExpandToggle : public BaseHorizontalExpandToggle
{
public:
    /// The editor-set "_ToggleButton".
    const Engine::Weak<Engine::Button>& ToggleButton() const { return m_ToggleButton; }
    /// Sets `ToggleButton`.
    void SetToggleButton(Engine::Weak<Engine::Button> value) { m_ToggleButton = std::move(value); }
    /// The editor-set "_Toggle".
    const Engine::Weak<TToggleable>& Toggle() const { return m_Toggle; }
    /// Sets `Toggle`.
    void SetToggle(Engine::Weak<TToggleable> value) { m_Toggle = std::move(value); }

protected:
    /// Listens to the button, then applies the authored state.
    void Start() override
    {
        if (auto button = m_ToggleButton.lock(); Engine::IsAlive(button))
            button->onClick().AddListener(Click());
        BaseHorizontalExpandToggle::Start();
    }
    /// Stops listening to the button.
    void OnDestroy() override
    {
        if (auto button = m_ToggleButton.lock())
            button->onClick().RemoveListener(Click());
    }

private:
    Engine::Delegate<void()> Click()
    {
        return Engine::Delegate<void()>::Bind(this, &HorizontalExpandToggle::OnClicked);
    }

    void OnClicked()
    {
        bool expanded = !m_ExpandEnabled;
        ApplyState(expanded);
        if (auto toggle = m_Toggle.lock(); Engine::IsAlive(toggle))
            toggle->SetState(expanded, false);
    }
    Engine::Weak<Engine::Button> m_ToggleButton;
    Engine::Weak<TToggleable> m_Toggle;
};

} // namespace Vesk::Debugging::Cheats::UI::TextPreview::HorizontalExpand
