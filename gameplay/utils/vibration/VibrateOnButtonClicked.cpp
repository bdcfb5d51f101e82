/*
 * Plays the tap pulse for a button's clicks: Awake adds a listener and keeps the button weakly,
 * and OnDestroy removes it with a second callback from Listener(), which must match the first.
 */
#include "gameplay/utils/vibration/VibrateOnButtonClicked.h"

#include "gameplay/utils/vibration/Vibrator.h"

namespace Cogfront
{

Engine::Button::ButtonClickedEvent::Callback VibrateOnButtonClicked::Listener()
{
    return Engine::Button::ButtonClickedEvent::Callback::BindWeak(SharedAs<VibrateOnButtonClicked>(),
                                                                  &VibrateOnButtonClicked::OnClick);
}

void VibrateOnButtonClicked::Awake()
{
    const Engine::Ptr<Engine::Button> button = GetComponent<Engine::Button>();
    // Without a button `_button` stays empty, and OnDestroy has nothing to undo.
    if (!button)
        return;
    button->onClick().AddListener(Listener());
    _button = button;
}

void VibrateOnButtonClicked::OnDestroy()
{
    if (const Engine::Ptr<Engine::Button> button = _button.lock())
        button->onClick().RemoveListener(Listener());
    _button.reset();
}

void VibrateOnButtonClicked::OnClick() { Vibrator::VibratePop(); }

} // namespace Cogfront
