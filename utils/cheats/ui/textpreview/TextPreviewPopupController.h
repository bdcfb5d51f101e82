#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "utils/cheats/ui/textpreview/BaseHorizontalExpandToggle.h"

#include <string>

#include <utility>

namespace Vesk::Debugging::Cheats::UI::TextPreview
{

/// A popup showing a long text with a title, a copy button (to the clipboard) and a close button.
class TextPreviewPopupController : public Engine::MonoBehaviour
{
public:
    /// The editor-set "_CloseButton".
    const Engine::Weak<Engine::Button>& CloseButton() const { return m_CloseButton; }
    /// Sets `CloseButton`.
    void SetCloseButton(Engine::Weak<Engine::Button> value) { m_CloseButton = std::move(value); }
    /// The editor-set "_CopyButton".
    const Engine::Weak<Engine::Button>& CopyButton() const { return m_CopyButton; }
    /// Sets `CopyButton`.
    void SetCopyButton(Engine::Weak<Engine::Button> value) { m_CopyButton = std::move(value); }
    /// The editor-set "_HorizontalExpandToggle".
    const Engine::Weak<BaseHorizontalExpandToggle>& HorizontalExpandToggle() const { return m_HorizontalExpandToggle; }
    /// Sets `HorizontalExpandToggle`.
    void SetHorizontalExpandToggle(Engine::Weak<BaseHorizontalExpandToggle> value)
    {
        m_HorizontalExpandToggle = std::move(value);
    }
    /// The editor-set "_TitleText".
    const Engine::Weak<Engine::Text>& TitleText() const { return m_TitleText; }
    /// Sets `TitleText`.
    void SetTitleText(Engine::Weak<Engine::Text> value) { m_TitleText = std::move(value); }
    /// The editor-set "_MainText".
    const Engine::Weak<Engine::Text>& MainText() const { return m_MainText; }
    /// Sets `MainText`.
    void SetMainText(Engine::Weak<Engine::Text> value) { m_MainText = std::move(value); }
    /// Raised when the close button is clicked.
    Engine::Signal<> OnCloseEvent;

    /// Shows `text` under `title` (each only when not empty) and sets the expand toggle to `allowHorizontalExpand`.
    void ShowText(const std::string& text, const std::string& title, bool allowHorizontalExpand);

protected:
    /// Listens to the buttons.
    void OnEnable() override;
    /// Stops listening to the buttons.
    void OnDisable() override;
    /// Drops the close event's listeners.
    void OnDestroy() override;

private:
    void OnCopyClicked();
    void OnCloseClicked();
    Engine::Weak<Engine::Button> m_CloseButton;
    Engine::Weak<Engine::Button> m_CopyButton;
    Engine::Weak<BaseHorizontalExpandToggle> m_HorizontalExpandToggle;
    Engine::Weak<Engine::Text> m_TitleText;
    Engine::Weak<Engine::Text> m_MainText;
};

} // namespace Vesk::Debugging::Cheats::UI::TextPreview
