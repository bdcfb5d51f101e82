/*
 * Awake looks up the button, and OnEnable and OnDisable attach and detach one stored callback on
 * its click signal.
 */
#include "presentation/audio/sounds/ButtonSound.h"

namespace Vesk::Sounds
{

void ButtonSound::Awake() { _button = GetComponent<Engine::Button>(); }

void ButtonSound::OnEnable()
{
    if (Engine::IsAlive(_button))
        _button->onClick().AddListener(_onClicked);
}

void ButtonSound::OnDisable()
{
    if (_button != nullptr)
        _button->onClick().RemoveListener(_onClicked);
}

} // namespace Vesk::Sounds
