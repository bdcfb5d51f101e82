/*
 * Fills the popup's texts and connects its buttons while it is enabled. Copy sends the displayed
 * text to the clipboard, and close only raises the event, so hiding the popup is left to its
 * listeners.
 */
#include "utils/cheats/ui/textpreview/TextPreviewPopupController.h"

#include "platform/ui/Clipboard.h"

namespace Vesk::Debugging::Cheats::UI::TextPreview
{

namespace
{
using Click = Engine::Delegate<void()>;
} // namespace

// An empty title or text leaves the earlier one on display, while the expand state is applied on
// every call.
void TextPreviewPopupController::ShowText(const std::string& text, const std::string& title, bool allowHorizontalExpand)
{
    if (auto titleText = m_TitleText.lock(); !title.empty() && Engine::IsAlive(titleText))
        titleText->SetText(title);
    if (auto mainText = m_MainText.lock(); !text.empty() && Engine::IsAlive(mainText))
        mainText->SetText(text);
    if (auto toggle = m_HorizontalExpandToggle.lock(); Engine::IsAlive(toggle))
        toggle->ApplyState(allowHorizontalExpand);
}

void TextPreviewPopupController::OnEnable()
{
    if (auto button = m_CopyButton.lock(); Engine::IsAlive(button))
        button->onClick().AddListener(Click::Bind(this, &TextPreviewPopupController::OnCopyClicked));
    if (auto button = m_CloseButton.lock(); Engine::IsAlive(button))
        button->onClick().AddListener(Click::Bind(this, &TextPreviewPopupController::OnCloseClicked));
}

void TextPreviewPopupController::OnDisable()
{
    // Removal builds a new delegate, which has to match the one added in OnEnable by object and
    // method. Without it, each further enabling would add another listener and one click would run
    // the handler repeatedly.
    if (auto button = m_CopyButton.lock())
        button->onClick().RemoveListener(Click::Bind(this, &TextPreviewPopupController::OnCopyClicked));
    if (auto button = m_CloseButton.lock())
        button->onClick().RemoveListener(Click::Bind(this, &TextPreviewPopupController::OnCloseClicked));
}

void TextPreviewPopupController::OnDestroy() { OnCloseEvent.RemoveAllListeners(); }

void TextPreviewPopupController::OnCopyClicked()
{
    if (auto mainText = m_MainText.lock(); Engine::IsAlive(mainText))
        Engine::Clipboard::SetText(mainText->text());
}

void TextPreviewPopupController::OnCloseClicked() { OnCloseEvent.Dispatch(); }

} // namespace Vesk::Debugging::Cheats::UI::TextPreview
