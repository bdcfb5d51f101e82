/*
 * Forwards clicks from a weakly held button to a signal and then an overridable handler, listening
 * from Start until OnDestroy.
 */
#include "utils/cheats/ui/CheatBaseButton.h"

namespace Vesk::Debugging::Cheats::UI
{

void CheatBaseButton::Start()
{
    // The button must be assigned before Start, since a later SetButton moves no listener.
    if (auto button = m_Button.lock(); Engine::IsAlive(button))
        button->onClick().AddListener(Engine::Delegate<void()>::Bind(this, &CheatBaseButton::OnClicked));
}

void CheatBaseButton::OnDestroy()
{
    if (auto button = m_Button.lock())
        button->onClick().RemoveListener(Engine::Delegate<void()>::Bind(this, &CheatBaseButton::OnClicked));
}

void CheatBaseButton::OnClicked()
{
    OnButtonClickedEvent.Dispatch(std::static_pointer_cast<CheatBaseButton>(shared_from_this()));
    HandleButtonOnClicked();
}

} // namespace Vesk::Debugging::Cheats::UI
