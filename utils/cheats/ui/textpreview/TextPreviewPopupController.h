#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "utils/cheats/ui/textpreview/BaseHorizontalExpandToggle.h"

#include <string>

namespace Vesk::Debugging::Cheats::UI::TextPreview
{

/// A popup showing a long text with a title, a copy button (to the clipboard) and a close button.
class TextPreviewPopupController : public Engine::MonoBehaviour
{
public:
    Engine::Weak<Engine::Button> m_CloseButton;
    Engine::Weak<Engine::Button> m_CopyButton;
    Engine::Weak<BaseHorizontalExpandToggle> m_HorizontalExpandToggle;
    Engine::Weak<Engine::Text> m_TitleText;
    Engine::Weak<Engine::Text> m_MainText;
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
};

} // namespace Vesk::Debugging::Cheats::UI::TextPreview
