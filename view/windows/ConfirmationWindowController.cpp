/*
 * Fills the window from its setup when shown and turns its two buttons into a true or false
 * result. The button listeners are added on opening and removed when closing starts, so a window
 * opened again does not answer one click twice.
 */
#include "view/windows/ConfirmationWindowController.h"

#include "platform/scene/GameObject.h"

namespace Vesk::View
{

namespace
{

using Callback = Engine::Button::ButtonClickedEvent::Callback;

void SetText(const Engine::Ptr<Engine::Text>& label, const std::string& text)
{
    if (Engine::IsAlive(label))
        label->SetText(text);
}

} // namespace

void ConfirmationWindowController::OnWindowOpening()
{
    WindowController::OnWindowOpening();
    ListenToButtons(true);
}

void ConfirmationWindowController::OnWindowClosing()
{
    WindowController::OnWindowClosing();
    ListenToButtons(false);
}

void ConfirmationWindowController::ListenToButtons(bool listen)
{
    const std::pair<const Engine::Ptr<Engine::Button>*, void (ConfirmationWindowController::*)()> answers[] = {
        {&_parts.YesButton, &ConfirmationWindowController::Confirm},
        {&_parts.NoButton, &ConfirmationWindowController::Decline}};
    for (const auto& [button, answer] : answers)
    {
        if (!Engine::IsAlive(*button))
            continue;
        // Removal binds the same object and method anew, so it relies on callbacks comparing equal
        // by those two.
        if (listen)
            (*button)->onClick().AddListener(Callback::Bind(this, answer));
        else
            (*button)->onClick().RemoveListener(Callback::Bind(this, answer));
    }
}

void ConfirmationWindowController::OnShow()
{
    WindowController::OnShow();
    const Engine::Ptr<ConfirmationWindowSetup>& setup = Context();
    if (!setup)
        return;
    SetText(_parts.TitleText, setup->Title());
    SetText(_parts.MessageText, setup->Text());
    SetText(_parts.YesButtonText, setup->YesButton());
    SetText(_parts.NoButtonText, setup->NoButton());
    if (Engine::IsAlive(_parts.Icon))
    {
        _parts.Icon->SetSprite(setup->Icon());
        _parts.Icon->gameObject()->SetActive(setup->Icon() != nullptr);
    }
    // An empty text gives a window with the yes button alone. Setting the state both ways brings
    // the no button back when a later setup has a text for it.
    if (Engine::IsAlive(_parts.NoButton))
        _parts.NoButton->gameObject()->SetActive(!setup->NoButton().empty());
}

} // namespace Vesk::View
