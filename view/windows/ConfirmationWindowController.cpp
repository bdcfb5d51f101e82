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
    if (Engine::IsAlive(_parts.YesButton))
        _parts.YesButton->onClick().AddListener(Callback::Bind(this, &ConfirmationWindowController::Confirm));
    if (Engine::IsAlive(_parts.NoButton))
        _parts.NoButton->onClick().AddListener(Callback::Bind(this, &ConfirmationWindowController::Decline));
}

void ConfirmationWindowController::OnWindowClosing()
{
    WindowController::OnWindowClosing();
    if (Engine::IsAlive(_parts.YesButton))
        _parts.YesButton->onClick().RemoveListener(Callback::Bind(this, &ConfirmationWindowController::Confirm));
    if (Engine::IsAlive(_parts.NoButton))
        _parts.NoButton->onClick().RemoveListener(Callback::Bind(this, &ConfirmationWindowController::Decline));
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
    if (Engine::IsAlive(_parts.NoButton))
        _parts.NoButton->gameObject()->SetActive(!setup->NoButton().empty());
}

} // namespace Vesk::View
